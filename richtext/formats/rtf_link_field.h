#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The field a hyperlink is saved as in RTF, which other programs follow: the RTF reader's bound on a
// field's instruction and the instruction written for an address.
namespace rtf_link {

// The longest field instruction the reader keeps; longer ones are cut there.
constexpr std::size_t kMaxInstruction = 4096;

// Whether a saved address may become a link other programs follow: one of a web, mail, news or file
// scheme, or one without a scheme (a path or a place in the document). A script or data address, or
// one no instruction can hold whole (a double quote, a control byte, too long for the reader), stays
// text as the model holds it.
bool IsFollowable(std::string_view address);

// The instruction of the field that links to a followable address, without RTF escapes; none for
// any other address.
std::optional<std::string> Instruction(std::string_view address);

}  // namespace rtf_link
