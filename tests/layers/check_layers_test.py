#!/usr/bin/env python3
"""The layer checker fails on a planted upward include and names its file and line."""
import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKER = HERE.parent.parent / "scripts" / "check_layers.py"


def run(root):
    return subprocess.run([sys.executable, str(CHECKER), str(root)], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_an_upward_include_fails_naming_only_its_line(self):
        result = run(HERE / "fixture")
        self.assertEqual(result.returncode, 1, result.stderr)
        offending = [line for line in result.stderr.splitlines() if line.startswith("engine/")]
        self.assertEqual(offending, [
            'engine/Clock.h:6: #include "game/Level.h": layer engine does not declare game '
            "(DEPS: glm::glm)"])

    def test_a_tree_without_layers_is_an_error_not_a_pass(self):
        result = run(HERE)
        self.assertEqual(result.returncode, 2)
        self.assertIn("no trackside_layer()", result.stderr)


if __name__ == "__main__":
    unittest.main()
