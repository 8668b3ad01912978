#include "palomir/quiz/verb_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace palomir::quiz {
namespace {

std::ptrdiff_t CountEnding(std::u16string_view ending) {
  return std::ranges::count_if(VerbPool(), [&](std::u16string_view verb) { return verb.ends_with(ending); });
}

bool InPool(std::u16string_view verb) { return std::ranges::find(VerbPool(), verb) != VerbPool().end(); }

TEST(VerbPool, HoldsEachInfinitiveOnce) {
  const auto pool = VerbPool();
  EXPECT_EQ(pool.size(), 275u);
  EXPECT_EQ(std::set<std::u16string_view>(pool.begin(), pool.end()).size(), pool.size());
  EXPECT_EQ(pool.front(), u"abolir");
  EXPECT_EQ(pool.back(), u"volver");
  EXPECT_EQ(CountEnding(u"ar"), 130);
  EXPECT_EQ(CountEnding(u"se"), 25);
}

TEST(VerbPool, AsksOnlyForRealVerbs) {
  for (std::u16string_view mended : {u"acompañar", u"almorzar", u"corromper", u"repartir", u"prever", u"colar"})
    EXPECT_TRUE(InPool(mended));
  for (std::u16string_view word :
       {u"acompagñar", u"almozar", u"corremper", u"repartikr", u"prevar", u"collar", u"glaciar"})
    EXPECT_FALSE(InPool(word));
}

TEST(VerbPool, KeepsItsOrderAroundTheMendedEntries) {
  const auto pool = VerbPool();
  const auto at = [&](std::u16string_view verb) { return std::ranges::find(pool, verb) - pool.begin(); };
  EXPECT_EQ(at(u"acompañar"), 8);
  EXPECT_EQ(at(u"colar"), at(u"colgar") + 1);
  EXPECT_EQ(at(u"gritar"), at(u"garuar") + 1);  // where "glaciar" was
  EXPECT_EQ(at(u"prever"), at(u"pretender") + 1);
}

}  // namespace
}  // namespace palomir::quiz
