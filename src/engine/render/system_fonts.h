#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tindrel {

/// The machine's own typefaces, which fontconfig ranks for bold sans-serif text, asked which of them has a character.
/// Fontconfig is asked once, at the first character looked up, with a configuration of this object's own, so games on
/// other threads share nothing.
class SystemFonts {
public:
    /// A typeface in a font file; a collection holds several.
    struct Face {
        std::string file;
        int index = 0;
    };

    SystemFonts();
    ~SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    /// The best ranked face with an outline for `code`. Nothing when none has one, or fontconfig finds no fonts.
    std::optional<Face> With(char32_t code);

private:
    struct Ranking;

    std::unique_ptr<Ranking> _ranking;
};

}  // namespace tindrel
