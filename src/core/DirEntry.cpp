/*
 * Turns attribute bits into the four-letter "RHSA" form that DirEntry keeps.
 */
#include "core/DirEntry.h"

#include "platform/Attributes.h"

namespace tarvex {

AttributeLetters AttributeText(uint32_t bits) {
    static constexpr uint32_t kBits[4] = {platform::Attr::ReadOnly, platform::Attr::Hidden,
                                          platform::Attr::System, platform::Attr::Archive};
    static constexpr char kLetters[] = "RHSA";
    AttributeLetters text;
    // Position k pairs kBits[k] with kLetters[k]; a clear bit keeps the default '-', so ReadOnly
    // plus Archive gives "R--A".
    for (size_t k = 0; k < text.Letters.size(); ++k) {
        if (bits & kBits[k])
            text.Letters[k] = kLetters[k];
    }
    return text;
}

} // namespace tarvex
