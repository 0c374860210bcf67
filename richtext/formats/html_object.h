#pragma once

#include <string>
#include <string_view>

class TStream;
class TWPCustomTextReader;

// What an in-text object class adds to take part in HTML: the reader hands it the tag that made it
// and, while it collects, the text and tags that follow (a memo's text, a combo box's options); the
// writer asks it to write itself. Object classes implement it beside TWPObjectBase.
class TWPHTMLObject {
 public:
  virtual ~TWPHTMLObject() = default;
  // Reads the tag's attributes through the reader's GetAttribute; true when the object goes on
  // collecting text and tags.
  virtual bool ReadHTMLTag(std::string_view tagName, TWPCustomTextReader& reader) = 0;
  virtual void AddContentChar(char c, TWPCustomTextReader& reader) = 0;
  // A tag met while collecting (its text between "<" and ">"); true while it belongs to the object.
  virtual bool IsInsideTag(std::string_view tagText, TWPCustomTextReader& reader) = 0;
  // The object as HTML; false when the stream took less than was written.
  virtual bool WriteHTML(TStream& stream, const std::string& htmlFilePath) = 0;
};

// A field that keeps a piece of HTML the document does not understand (an unknown tag, entity or a
// comment) so that it is written back as it was; the reader makes it by the class name "TWPTagField".
class TWPHTMLTagField {
 public:
  virtual ~TWPHTMLTagField() = default;
  // The HTML written back, and the short text the field shows.
  virtual void SetCode(const std::string& code) = 0;
  virtual void SetTag(const std::string& tag) = 0;
  // A closing tag's field drops its right corners, an opening tag's its left ones.
  virtual void RemoveCorners(bool left, bool right) = 0;
};
