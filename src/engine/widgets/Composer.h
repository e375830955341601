#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/KeyboardLayouts.h"

namespace plimble {

/// The on-screen keyboard's own input method: it puts letters together before they are committed to the field, as
/// the desktop's does for a physical keyboard.
class Composer {
public:
    virtual ~Composer() = default;
    /// Takes one key's letter, and returns what that commits, often nothing.
    virtual std::string add(std::string_view letter) = 0;
    /// Takes back the last letter added. False when nothing was being composed, so that the field takes the key.
    virtual bool erase() = 0;
    /// What is being composed, not yet committed.
    virtual std::string composition() const = 0;
    /// Returns the composition and starts afresh.
    std::string commit() {
        std::string done = composition();
        clear();
        return done;
    }

protected:
    virtual void clear() = 0;
};

/// Null for `Composing::None`.
std::unique_ptr<Composer> newComposer(Composing composing);

/// Korean jamo into syllables: ㅎ ㅏ ㄴ gives 한, and a following vowel takes the last consonant for the next
/// syllable, so that ㅎ ㅏ ㄴ ㅏ gives 하나.
class HangulComposer : public Composer {
public:
    std::string add(std::string_view letter) override;
    bool erase() override;
    std::string composition() const override;

private:
    void clear() override { jamo_.clear(); }

    std::u32string jamo_;  ///< The compatibility jamo of the syllable being built, as typed.
};

/// Kana: the last one waits, so that ゛ makes か into が, ゜ makes は into ぱ, and 小 makes つ into っ.
class KanaComposer : public Composer {
public:
    std::string add(std::string_view letter) override;
    bool erase() override;
    std::string composition() const override { return kana_; }

private:
    void clear() override { kana_.clear(); }

    std::string kana_;
};

}  // namespace plimble
