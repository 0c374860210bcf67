#pragma once

#include <memory>
#include <string>
#include <string_view>

class TComponent;
class TStream;
class TWPObject;
class TWPRTFText;

// Maps a file extension (".BMP") to the class name of the objects made for it; the newest mapping
// wins. Extensions are compared without regard to case or the dot.
void RegisterObjectExtension(std::string_view className, std::string_view extension);
// The class name for an extension, empty when none.
std::string FindObjectClassForExtension(std::string_view extension);

// A new object of the registered class, which must descend from TWPObject: a name of any other
// class (a reader, a control) makes nothing. Raises EClassNotFound otherwise.
std::unique_ptr<TWPObject> CreateObjectByClassName(std::string_view className);
// An object of the class registered for the extension, at its default size; null when none.
std::unique_ptr<TWPObject> CreateObjectForExtension(std::string_view extension);

// What a file may become. A path a document names is outside input: a picture link only ever makes
// a picture object.
enum class TObjectFileKind { Any, Picture };

// An object for the file by its extension, null when no class is registered, the class is not of
// the kind asked for, or the path names a network location (a UNC path or a URL). With `linkOnly`
// the file name becomes the object's StreamName; otherwise an existing file is loaded.
std::unique_ptr<TWPObject> CreateObjectFromFile(const std::string& fileName, bool linkOnly,
                                                TObjectFileKind kind = TObjectFileKind::Any);

struct TStreamObjectFacts {
  int HeightTW = 0;
  int WidthTW = 0;
  std::string ObjName;
  int ObjTag = 0;
};
// The object an object stream describes, with its properties read and the document as its owning
// text; its data is not read. Null for a bad stream, an unknown or foreign class, or any failure.
std::unique_ptr<TWPObject> CreateObjectFromStream(TWPRTFText* document, TStream& stream,
                                                  TStreamObjectFacts& facts);

// The file name relative to the base directory when it lies in it (the base must end at a path
// separator of the name), else the bare file name; unchanged for an empty base.
std::string MakeRelativeFileName(std::string_view baseDirectory, std::string_view fileName);
// An attribute value without its opening double quote and leading blanks, up to the next quote.
std::string ExtractQuotedText(std::string_view value);
// The number of the leading digits after an optional double quote; 0 when none or out of range.
int ParseLeadingNumber(std::string_view value);
