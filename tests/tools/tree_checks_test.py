#!/usr/bin/env python3
"""The style stage's checks of the tree, each run on a small repository made
for the case: what they must let pass, and what they must catch."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"


class TreeCase(unittest.TestCase):
    """A git repository with the checks in tools/ and the files a test writes."""

    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "tools").mkdir()
        for script in ("check_include_layers.py", "check_test_layout.py",
                       "check_doc_references.py"):
            shutil.copy(TOOLS / script, self.root / "tools")
        subprocess.run(["git", "init", "-q"], cwd=self.root, check=True)

    def write(self, files):
        for name, text in files.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text), encoding="utf-8")
        subprocess.run(["git", "add", "-A"], cwd=self.root, check=True)

    def check(self, script):
        """The check's exit code and what it printed on stderr."""
        run = subprocess.run([sys.executable, str(self.root / "tools" / script)], cwd=self.root,
                             capture_output=True, text=True)
        return run.returncode, run.stderr


class IncludeLayersTest(TreeCase):
    # core <- middle (PUBLIC) <- top; hidden is linked PRIVATE by middle;
    # view sees Qt.
    CMAKE = """
        add_library(core STATIC core/core.cpp)
        add_library(hidden STATIC hidden/hidden.cpp)
        add_library(middle STATIC middle/middle.cpp)
        target_link_libraries(middle PUBLIC core PRIVATE hidden)
        add_library(top STATIC top/top.cpp)
        target_link_libraries(top PRIVATE middle)
        add_library(view STATIC view/view.cpp)
        target_link_libraries(view PUBLIC Qt6::Widgets)
        """

    def tree(self, **sources):
        files = {"CMakeLists.txt": self.CMAKE}
        for lib in ("core", "hidden", "middle", "top", "view"):
            files[f"{lib}/{lib}.h"] = "#pragma once\n"
            files[f"{lib}/{lib}.cpp"] = sources.get(lib, f'#include "{lib}/{lib}.h"\n')
        self.write(files)

    def test_includes_along_the_links_pass(self):
        self.tree(middle='#include "core/core.h"\n#include "hidden/hidden.h"\n',
                  top='#include "middle/middle.h"\n#include "core/core.h"\n',
                  view="#include <QWidget>\n")
        self.assertEqual(self.check("check_include_layers.py"), (0, ""))

    def test_includes_against_the_links_fail(self):
        cases = {
            "a layer above": dict(core='#include "middle/middle.h"\n'),
            "a private link's link": dict(top='#include "hidden/hidden.h"\n'),
            "a library not linked": dict(view='#include "core/core.h"\n'),
            "Qt without Qt": dict(top="#include <QString>\n"),
        }
        for what, sources in cases.items():
            with self.subTest(what):
                self.tree(**sources)
                code, errors = self.check("check_include_layers.py")
                self.assertEqual(code, 1)
                self.assertEqual(len(errors.splitlines()), 1, errors)


class TestLayoutTest(TreeCase):
    def tree(self, tests):
        self.write({"lib/widget.cpp": "", "lib/widget.h": "", **tests})

    def test_mirrored_files_and_their_suites_pass(self):
        self.tree({
            "tests/unit/lib/widget_test.cpp": "TEST(WidgetTest, A) {}\nTEST_P(WidgetSizeTest, B) {}\n"
                                              "INSTANTIATE_TEST_SUITE_P(All, WidgetSizeTest, x);\n",
            "tests/gui/lib/widget_gui_test.cpp": "TEST_F(WidgetGuiTest, C) {}\n",
        })
        self.assertEqual(self.check("check_test_layout.py")[0], 0)

    def test_strays_and_misnamed_suites_fail(self):
        cases = {
            "no source file": {"tests/unit/lib/gadget_test.cpp": "TEST(GadgetTest, A) {}\n"},
            "a suite of another name": {"tests/unit/lib/widget_test.cpp": "TEST(Widgets, A) {}\n"},
            "a suite in two files": {
                "tests/unit/lib/widget_test.cpp": "TEST(WidgetTest, A) {}\n",
                "tests/gui/lib/widget_test.cpp": "TEST(WidgetTest, B) {}\n",
            },
        }
        for what, tests in cases.items():
            with self.subTest(what):
                shutil.rmtree(self.root / "tests", ignore_errors=True)
                self.tree(tests)
                code, errors = self.check("check_test_layout.py")
                self.assertEqual(code, 1)
                self.assertIn(next(iter(tests)).split("/", 1)[1][:5], errors)


class DocReferencesTest(TreeCase):
    SOURCE = """
        class Widget {
         public:
          void Paint();
        };
        void Widget::Paint() {}
        """

    def page(self, text):
        self.write({"lib/widget.h": self.SOURCE, "docs/page.md": text})
        return self.check("check_doc_references.py")

    def test_names_the_code_has_pass(self):
        text = ("`lib/widget.h`, `lib/`, `lib/widget.h:Widget::Paint`, `Widget::Paint`,\n"
                "`make -j4` and `<folder>/<name>.cpp`, which are no names.\n"
                "```\nlib/widget.h   the widget\n```\n")
        self.assertEqual(self.page(text)[0], 0)

    def test_names_the_code_lacks_fail(self):
        for span in ("`lib/gadget.h`", "`lib/widget.h:Widget::Erase`", "`Widget::Erase`",
                     "```\nlib/gone.h   the gadget\n```"):
            with self.subTest(span):
                code, errors = self.page(span + "\n")
                self.assertEqual(code, 1)
                self.assertEqual(len(errors.splitlines()), 1, errors)


if __name__ == "__main__":
    unittest.main()
