# ToolbarGlyphs.res: the editor tool bar's glyphs, drawn by our glyph painter; the Windows tree's
# editor library links the resource compiler's object of it.
kesto_data_file(FILE ToolbarGlyphs.res TOOL glyph_painter ARGS)
