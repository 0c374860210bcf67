#include "win/graphic.h"

#include "base/file_stream.h"
#include "base/safe_save.h"

void TGraphic::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, TFileMode::fmOpenRead);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const std::string& fileName) const {
  SafeSaveFile(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

void TGraphic::SetTransparent(bool transparent) {
  if (transparent == Transparent_) return;
  Transparent_ = transparent;
  Changed();
}

void TGraphic::Changed() {
  if (OnChange) OnChange();
}

std::string ReadPictureBytes(TStream& stream) {
  // Headers, colour tables and metafile records around the largest bitmap we decode.
  constexpr std::int64_t kMaxStreamBytes = static_cast<std::int64_t>(kMaxPictureBytes) + 1024 * 1024;
  const std::int64_t remaining = stream.Size() - stream.Position();
  if (remaining <= 0) throw EInvalidGraphic("Invalid picture: no data");
  if (remaining > kMaxStreamBytes) throw EInvalidGraphic("Invalid picture: too large");
  return stream.ReadString(static_cast<std::size_t>(remaining));
}
