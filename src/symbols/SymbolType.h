#pragma once

#include <QString>
#include <array>
#include <cstddef>

// The seven traditions, always handled in this order. The index is also the
// index of the tradition's check box on the main window and of its button on
// the result window.
enum class SymbolType {
    Indian = 0,
    Chinese,
    Japanese,
    Egyptian,
    English,
    Arabian,
    NativeAmerican,
};

inline constexpr int kSymbolTypeCount = 7;

inline constexpr std::array<SymbolType, kSymbolTypeCount> kAllSymbolTypes = {
    SymbolType::Indian,  SymbolType::Chinese, SymbolType::Japanese,       SymbolType::Egyptian,
    SymbolType::English, SymbolType::Arabian, SymbolType::NativeAmerican,
};

constexpr int indexOf(SymbolType type)
{
    return static_cast<int>(type);
}

constexpr SymbolType symbolTypeAt(int index)
{
    return static_cast<SymbolType>(index);
}

// One value per tradition, indexed by the tradition itself: the one place
// where a SymbolType becomes an array index.
template<typename T>
struct PerSymbolType : std::array<T, kSymbolTypeCount> {
    using Slots = std::array<T, kSymbolTypeCount>;

    constexpr T &operator[](SymbolType type) { return Slots::operator[](slot(type)); }
    constexpr const T &operator[](SymbolType type) const { return Slots::operator[](slot(type)); }

private:
    static constexpr std::size_t slot(SymbolType type) { return static_cast<std::size_t>(type); }
};

// The caption shared by the tradition's check box, button and panel, in the
// user's language.
QString symbolTypeCaption(SymbolType type);

// The context the names and descriptions of a tradition's symbols are
// translated in.
const char *symbolTextContext(SymbolType type);

// A symbol's name as the user reads it, from its key in the picture list.
QString symbolName(SymbolType type, const QString &key);

// How many symbols the tradition holds.
int symbolCount(SymbolType type);
