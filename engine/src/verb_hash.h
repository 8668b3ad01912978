// Open-addressing hash tables over verbs, built by the compiler. The hash
// runs from the last letter back, so that the analysis hashes every ending of
// a verb in one pass and looks each up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace palomir::detail {

inline constexpr std::uint32_t kHashBasis = 2166136261u;  // FNV-1a

constexpr std::uint32_t HashStep(std::uint32_t hash, char16_t c) { return (hash ^ c) * 16777619u; }

constexpr std::uint32_t HashFromEnd(std::u16string_view text) {
  std::uint32_t hash = kHashBasis;
  for (std::size_t i = text.size(); i-- > 0;) hash = HashStep(hash, text[i]);
  return hash;
}

// `Slot` has a `key` (empty in a free slot). `kSize` is a power of two,
// kept at least twice the number of keys.
template <typename Slot, std::size_t kSize>
struct HashTable {
  static_assert((kSize & (kSize - 1)) == 0);
  std::array<Slot, kSize> slots{};

  // The slot of `key`, claimed when free.
  constexpr Slot& Claim(std::u16string_view key) {
    std::size_t i = HashFromEnd(key) & (kSize - 1);
    while (!slots[i].key.empty() && slots[i].key != key) i = (i + 1) & (kSize - 1);
    slots[i].key = key;
    return slots[i];
  }

  // The slot of `key` whose hash is `hash`, or nullptr.
  constexpr const Slot* Find(std::u16string_view key, std::uint32_t hash) const {
    for (std::size_t i = hash & (kSize - 1); !slots[i].key.empty(); i = (i + 1) & (kSize - 1))
      if (slots[i].key == key) return &slots[i];
    return nullptr;
  }
  constexpr const Slot* Find(std::u16string_view key) const { return Find(key, HashFromEnd(key)); }

  constexpr std::size_t Used() const {
    std::size_t used = 0;
    for (const Slot& slot : slots) used += !slot.key.empty();
    return used;
  }
};

}  // namespace palomir::detail
