#pragma once
// Check-state rule cases that the classic control and the component's core
// both run, so that the two prove the same rules. A tree is written as
// labels with marks, children in brackets:
//
//   + checked   - unchecked   ! locked (greyed)   ~ without a box   * exclusive
//
// e.g. "P(X*+ Y*(L!+ A-))". Groups take their state from their children.
// Each step sets one node and lists every node's state afterwards in
// pre-order: "P=2 X=1 Y=2 L=1 A=0" (0 unchecked, 1 checked, 2 mixed).

#include <string>
#include <vector>

struct CaseNode {
  std::string label;
  bool checked = false;
  bool locked = false;
  bool noBox = false;
  bool exclusive = false;
  std::vector<CaseNode> children;
};

struct RuleStep {
  std::string label;
  bool value;
  std::string states;
};

struct RuleCase {
  std::string name;
  std::string tree;
  std::string initial;
  std::vector<RuleStep> steps;
};

std::vector<CaseNode> ParseCaseTree(const std::string& text);
const std::vector<RuleCase>& CheckRuleCases();
