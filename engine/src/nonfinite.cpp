// Gerund and past participle: one form for every person.
#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "rule_table.h"
#include "tenses.h"

namespace palomir::detail {
namespace {

bool RaisesGerundStem(const VerbPieces& v) {
  return v.Tail5 == u"decir" || v.Tail5 == u"venir" || v.Tail4 == u"egir" || v.Tail6 == u"seguir" ||
         IsOneOf(v.verb, {u"dormir", u"erguir", u"poder", u"morir", u"premorir"}) || SentirVerbs.Contains(v.verb) ||
         PedirVerbs.Contains(v.verb);
}

}  // namespace

void Gerund(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  const std::u16string Stem = RaisesGerundStem(v) ? RaiseStemVowel(v.Stem) : std::u16string(v.Stem);
  if (verb == u"soler") return;
  if (verb == u"ser") {
    out = u"siendo";
  } else if (v.Tail3 == u"ñir" || v.Tail3 == u"ñer" || v.Tail4 == u"llir" || v.Tail4 == u"ller") {
    out = Concat(Stem, u"endo");
  } else if (verb == u"ir") {
    out = u"yendo";
  } else if (v.Tail3 == u"eír") {
    out = Concat(v.Head3, u"iendo");
  } else if (verb == u"ver") {
    out = u"viendo";
  } else if (v.Tail3 == u"aer" || v.Tail3 == u"eer" || v.Tail3 == u"oer" || IsOneOf(verb, {u"embaír", u"oír"}) ||
             IsUirVerb(v.Tail3, v.Tail4)) {
    out = AddY(Stem) + u"endo";
  } else if (v.Tail2 == u"ar") {
    out = Concat(Stem, u"ando");
  } else {
    out = Concat(Stem, u"iendo");
  }
}

void Participle(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (const auto listed = ListedParticiple(verb)) {
    out = *listed;
  } else if (verb == u"soler") {
    return;
  } else if (v.Tail5 == u"poner") {
    out = Concat(v.Head5, u"puesto");
  } else if (v.Tail5 == u"decir") {
    out = Concat(v.Head5, u"dicho");
  } else if (v.Tail5 == u"hacer") {
    out = Concat(v.Head5, u"hecho");
  } else if (v.Tail6 == u"volver") {
    out = Concat(v.Head6, u"vuelto");
  } else if (v.Tail3 == u"aer" || v.Tail3 == u"eer" || v.Tail3 == u"oer" || v.Tail2 == u"ír") {
    out = Concat(v.Stem, u"ído");
  } else if (v.Tail2 == u"ar") {
    out = Concat(v.Stem, u"ado");
  } else {
    out = Concat(v.Stem, u"ido");
  }
}

}  // namespace palomir::detail
