/*
 * Holds the check rules as data: trees in a short notation, each with its states at the start and
 * after a run of steps, and the parser that turns the notation into CaseNodes. The parser is a
 * recursive descent in which List reads siblings and One reads a node, calling List again for its
 * children; both move the shared position Pos forward.
 */
#include "tests/support/check_rule_cases.h"

#include <cctype>
#include <cstddef>

namespace {

class CaseTreeParser {
 public:
  explicit CaseTreeParser(const std::string& text) : Text(text) {}

  // Stops at ')' without taking it, as the bracket belongs to the One that opened it; at the end
  // of the text it stops too.
  std::vector<CaseNode> List() {
    std::vector<CaseNode> nodes;
    while (true) {
      while (At(' ')) ++Pos;
      if (Pos >= Text.size() || At(')')) return nodes;
      nodes.push_back(One());
    }
  }

 private:
  CaseNode One() {
    CaseNode node;
    while (Pos < Text.size() && std::isalnum(static_cast<unsigned char>(Text[Pos])) != 0)
      node.label += Text[Pos++];
    // Marks may stand in any order, and '-' sets nothing: "L!+" is locked and checked, "a-" is
    // plain. The first other character ends the marks.
    for (; Pos < Text.size(); ++Pos) {
      const char mark = Text[Pos];
      if (mark == '+')
        node.checked = true;
      else if (mark == '!')
        node.locked = true;
      else if (mark == '~')
        node.noBox = true;
      else if (mark == '*')
        node.exclusive = true;
      else if (mark != '-')
        break;
    }
    if (At('(')) {
      ++Pos;
      node.children = List();
      if (At(')')) ++Pos;
    }
    return node;
  }

  bool At(char c) const { return Pos < Text.size() && Text[Pos] == c; }

  // Refers to the caller's string, which must outlive the parser; ParseCaseTree uses it up within
  // one call.
  const std::string& Text;
  std::size_t Pos = 0;
};

}  // namespace

std::vector<CaseNode> ParseCaseTree(const std::string& text) { return CaseTreeParser(text).List(); }

const std::vector<RuleCase>& CheckRuleCases() {
  // The steps of a case build on each other. States read 0 for clear, 1 for checked, 2 for mixed:
  // in "P(a- L!+ M!-)", setting P checks a but leaves the locked M at 0, so P shows 2. In "P(X*+
  // Y*- Z*-)", setting the cleared P leaves only Z, the last child, at 1.
  static const std::vector<RuleCase> cases{
      {"a folder is not ticked while a grandchild is not",
       "R(F(G(a- b-) c-) d-)",
       "R=0 F=0 G=0 a=0 b=0 c=0 d=0",
       {{"a", true, "R=2 F=2 G=2 a=1 b=0 c=0 d=0"},
        {"b", true, "R=2 F=2 G=1 a=1 b=1 c=0 d=0"},
        {"c", true, "R=2 F=1 G=1 a=1 b=1 c=1 d=0"},
        {"d", true, "R=1 F=1 G=1 a=1 b=1 c=1 d=1"},
        {"b", false, "R=2 F=2 G=2 a=1 b=0 c=1 d=1"},
        {"R", true, "R=1 F=1 G=1 a=1 b=1 c=1 d=1"},
        {"R", false, "R=0 F=0 G=0 a=0 b=0 c=0 d=0"}}},
      {"locked children refuse a set from their parent and keep counting",
       "P(a- L!+ M!-)",
       "P=2 a=0 L=1 M=0",
       {{"P", true, "P=2 a=1 L=1 M=0"},
        {"P", false, "P=2 a=0 L=1 M=0"},
        {"L", false, "P=2 a=0 L=1 M=0"},
        {"M", true, "P=2 a=0 L=1 M=0"}}},
      {"exclusive siblings with a locked mixed child",
       "P(X*- Y*(L!+ A-))",
       "P=2 X=0 Y=2 L=1 A=0",
       {{"X", true, "P=2 X=1 Y=2 L=1 A=0"},
        {"A", true, "P=2 X=0 Y=1 L=1 A=1"},
        {"X", true, "P=2 X=1 Y=2 L=1 A=0"}}},
      {"a box-less group stops a cascade but counts its children",
       "R(N~(a- b-) c-)",
       "R=0 N=0 a=0 b=0 c=0",
       {{"R", true, "R=2 N=0 a=0 b=0 c=1"},
        {"a", true, "R=2 N=2 a=1 b=0 c=1"},
        {"b", true, "R=1 N=1 a=1 b=1 c=1"},
        {"R", false, "R=2 N=1 a=1 b=1 c=0"}}},
      {"exclusive children behave as radio buttons, and may all be clear",
       "P(X*+ Y*- Z*-)",
       "P=2 X=1 Y=0 Z=0",
       {{"Z", true, "P=2 X=0 Y=0 Z=1"},
        {"Z", false, "P=0 X=0 Y=0 Z=0"},
        {"P", true, "P=2 X=0 Y=0 Z=1"}}},
      {"an exclusive group clears its siblings when a child is checked",
       "R(E*(c- d-) s+)",
       "R=2 E=0 c=0 d=0 s=1",
       {{"c", true, "R=2 E=2 c=1 d=0 s=0"}}},
      {"an exclusive branch is cleared while the set of its parent's branch runs on",
       "R(A(E*(G(a- b-)) F*(H(c- d-))) z-)",
       "R=0 A=0 E=0 G=0 a=0 b=0 F=0 H=0 c=0 d=0 z=0",
       {{"R", true, "R=2 A=2 E=0 G=0 a=0 b=0 F=1 H=1 c=1 d=1 z=1"}}},
      {"exclusive top-level nodes do not clear each other",
       "T*+ U*-",
       "T=1 U=0",
       {{"U", true, "T=1 U=1"}}},
  };
  return cases;
}
