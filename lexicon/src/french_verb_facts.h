// What the French generator does not say about a verb and a textbook does:
// its auxiliary, its h, the persons and moods it lacks. Verbs are French
// infinitives ("aller").
#pragma once

#include <string_view>

namespace palomir::lexicon {

// Conjugated with être in its intransitive use: "je suis allé", "il est
// monté". Passer keeps avoir, its everyday use ("j'ai passé une semaine").
bool TakesEtre(std::u16string_view verb);

// Its forms start with an aspirated h, which keeps je, me, te, se and que
// whole: "je hais", "je me hâte".
bool HasAspiratedH(std::u16string_view verb);

// Impersonal: only "il pleut", "il faut", no imperative.
bool IsImpersonal(std::u16string_view verb);

// Without an imperative though personal: pouvoir.
bool LacksImperative(std::u16string_view verb);

}  // namespace palomir::lexicon
