#pragma once

// Tables as HTML with the paragraphs (fixture Texts) and cells (fixture Cells) the reader makes of
// them. The reader's tests check each; the writer's round trip writes each and reads it back.
struct THtmlTableCase {
  const char* Name;
  const char* Html;
  const char* Texts;
  const char* Cells;
};

inline const THtmlTableCase kHtmlTables[] = {
    {"two rows of three", "<table><tr><td>a<td>b<td>c<tr><td>d<td>e<td>f</table>", "a/b/c/d/e/f/",
     "85@0/85@85/85@170/85@0/85@85/85@170/-"},
    {"column span", "<table><tr><td colspan=2>ab<td>c<tr><td>d<td>e<td>f</table>", "ab/c/d/e/f/",
     "170@0+1/85@170/85@0/85@85/85@170/-"},
    {"row span", "<table><tr><td rowspan=2>a<td>b<tr><td>c</table>", "a/b//c/",
     "127@0+16/127@127/127@0+240/127@127/-"},
    {"short row completed", "<table><tr><td>a<td>b<tr><td>c</table>", "a/b/c//",
     "127@0/127@127/127@0/127@127/-"},
    {"header cells", "<table><tr><th>h<th>i<tr><td>a<td>b</table>", "h/i/a/b/",
     "127@0/127@127/127@0/127@127/-"},
    {"text around", "<p>before</p><table><tr><td>x<td>y</table><p>after", "before/x/y/after",
     "-/127@0/127@127/-"},
    {"line breaks in a cell", "<table><tr><td>a<br>b<p>c<td>d</table>", "a|b|c/d/", "127@0/127@127/-"},
    {"span of the whole row", "<table><tr><td colspan=2>top<tr><td>a<td>b</table>", "top/a/b/",
     "254@0+1/127@0/127@127/-"},
};
