// Gerund and past participle: one form for every person.
#include "palomir/spelling.h"
#include "palomir/verb_lists.h"
#include "rule_table.h"
#include "tenses.h"

using namespace std::string_view_literals;

namespace palomir::detail {
namespace {

bool RaisesGerundStem(const VerbPieces& v) {
  return v.Tail5 == u"decir"sv || v.Tail5 == u"venir"sv || v.Tail4 == u"egir"sv || v.Tail6 == u"seguir"sv ||
         IsOneOf(v.verb, {u"dormir"sv, u"erguir"sv, u"poder"sv, u"morir"sv, u"premorir"sv}) || v.In(SentirVerbs) ||
         v.In(PedirVerbs);
}

}  // namespace

void Gerund(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  const std::u16string Stem = RaisesGerundStem(v) ? RaiseStemVowel(v.Stem) : std::u16string(v.Stem);
  if (verb == u"soler"sv) return;
  if (verb == u"ser"sv) {
    out = u"siendo"sv;
  } else if (v.Tail3 == u"ñir"sv || v.Tail3 == u"ñer"sv || v.Tail4 == u"llir"sv || v.Tail4 == u"ller"sv) {
    Assign(out, Stem, u"endo"sv);
  } else if (verb == u"ir"sv) {
    out = u"yendo"sv;
  } else if (v.Tail3 == u"eír"sv) {
    Assign(out, v.Head3, u"iendo"sv);
  } else if (verb == u"ver"sv) {
    out = u"viendo"sv;
  } else if (v.Tail3 == u"aer"sv || v.Tail3 == u"eer"sv || v.Tail3 == u"oer"sv || IsOneOf(verb, {u"embaír"sv, u"oír"sv}) ||
             IsUirVerb(v.Tail3, v.Tail4)) {
    Assign(out, AddY(Stem), u"endo"sv);
  } else if (v.Tail2 == u"ar"sv) {
    Assign(out, Stem, u"ando"sv);
  } else {
    Assign(out, Stem, u"iendo"sv);
  }
}

void Participle(const VerbPieces& v, FormString& out) {
  const std::u16string_view verb = v.verb;
  if (const auto listed = v.facts.participle) {
    out = *listed;
  } else if (verb == u"soler"sv) {
    return;
  } else if (v.Tail5 == u"poner"sv) {
    Assign(out, v.Head5, u"puesto"sv);
  } else if (v.Tail5 == u"decir"sv) {
    Assign(out, v.Head5, u"dicho"sv);
  } else if (v.Tail5 == u"hacer"sv) {
    Assign(out, v.Head5, u"hecho"sv);
  } else if (v.Tail6 == u"volver"sv) {
    Assign(out, v.Head6, u"vuelto"sv);
  } else if (v.Tail3 == u"aer"sv || v.Tail3 == u"eer"sv || v.Tail3 == u"oer"sv || v.Tail2 == u"ír"sv) {
    Assign(out, v.Stem, u"ído"sv);
  } else if (v.Tail2 == u"ar"sv) {
    Assign(out, v.Stem, u"ado"sv);
  } else {
    Assign(out, v.Stem, u"ido"sv);
  }
}

}  // namespace palomir::detail
