/*
 * Splits a text once into character and tag pieces, then builds its shortened forms from them. The
 * constructor runs Parse, which recognises tags through TagLength and pairs closing tags with
 * opening ones. Write walks the pieces up to the cut, keeps the tags still open on a stack and
 * appends their closers, innermost first. The pieces hold offsets into text_, so text_ must not
 * change after parsing.
 */
#include "tween/RichTextReveal.h"

#include <string_view>
#include <utility>

namespace trackside::tween {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

RichTextReveal::RichTextReveal(std::string text, bool richText) : text_(std::move(text)) {
    Parse(richText);
}

// The name must start with a letter, so the '<' in "a < b" stays plain text. Only an opening tag
// may carry a value after '='; color=#ff0000 in its brackets gives 15. Use nameBegin and nameEnd
// only when the result is not 0.
size_t RichTextReveal::TagLength(size_t i, bool& closing, size_t& nameBegin,
                                 size_t& nameEnd) const {
    const size_t n = text_.size();
    size_t j = i + 1;
    closing = j < n && text_[j] == '/';
    if (closing) ++j;
    if (j >= n || !IsLetter(text_[j])) return 0;
    nameBegin = j;
    while (j < n && IsNameChar(text_[j])) ++j;
    nameEnd = j;
    if (!closing && j < n && text_[j] == '=') {
        while (j < n && text_[j] != '>' && text_[j] != '<') ++j;
    }
    if (j >= n || text_[j] != '>') return 0;
    return j + 1 - i;
}

void RichTextReveal::Parse(bool richText) {
    struct Name {
        int piece;
        std::string_view name;
    };
    std::vector<Name> stack;
    const std::string_view all(text_);
    size_t i = 0;
    while (i < text_.size()) {
        bool closing = false;
        size_t nameBegin = 0;
        size_t nameEnd = 0;
        const size_t tag =
            richText && text_[i] == '<' ? TagLength(i, closing, nameBegin, nameEnd) : 0;
        if (tag == 0) {
            // A lead byte takes its continuation bytes along, so a two-byte code point is one
            // piece and counts once.
            size_t end = i + 1;
            while (end < text_.size() && IsContinuationByte(text_[end])) ++end;
            pieces_.push_back({uint32_t(i), uint32_t(end), Kind::Character});
            ++visibleCount_;
            i = end;
            continue;
        }
        const int index = int(pieces_.size());
        const std::string_view name = all.substr(nameBegin, nameEnd - nameBegin);
        pieces_.push_back({uint32_t(i), uint32_t(i + tag), Kind::Standalone});
        i += tag;
        if (!closing) {
            stack.push_back({index, name});
            continue;
        }
        // A closing tag pairs with the nearest open tag of its name; tags opened after that one
        // and never closed stay standalone, which keeps the paired tags properly nested.
        for (size_t k = stack.size(); k-- > 0;) {
            if (stack[k].name != name) continue;
            Piece& open = pieces_[size_t(stack[k].piece)];
            open.kind = Kind::Open;
            open.partner = index;
            pieces_[size_t(index)].kind = Kind::Close;
            // Write may add this closing tag behind the cut, so it needs room on top of the text
            // itself.
            capacity_ += tag;
            stack.resize(k);
            break;
        }
    }
    capacity_ += text_.size();
    int opens = 0;
    for (const Piece& p : pieces_) opens += p.kind == Kind::Open ? 1 : 0;
    open_.reserve(size_t(opens));
}

void RichTextReveal::Write(int visible, std::string& out) {
    // Tested before the zero case, so a text made of tags alone comes out whole even at 0.
    if (visible >= visibleCount_) {
        out.assign(text_);
        return;
    }
    out.clear();
    if (visible <= 0) return;
    open_.clear();
    int shown = 0;
    size_t cut = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        if (p.kind == Kind::Open) {
            open_.push_back(int(i));
        } else if (p.kind == Kind::Close) {
            // Parse keeps the pairs nested, so the top of the stack is this closer's partner.
            open_.pop_back();
        } else if (p.kind == Kind::Character && ++shown == visible) {
            cut = p.end;
            break;
        }
    }
    // With "ab" in bold and one character shown, the 3-byte opening tag puts the cut at 4; the
    // bold closer then follows the a.
    out.append(text_, 0, cut);
    for (size_t k = open_.size(); k-- > 0;) {
        const Piece& close = pieces_[size_t(pieces_[size_t(open_[k])].partner)];
        out.append(text_, close.begin, close.end - close.begin);
    }
}

}  // namespace trackside::tween
