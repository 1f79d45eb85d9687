"""A rule checker run over a small literal tree, for the rules' own tests."""
import os
import subprocess
import sys
import tempfile


def run_checker(script, files):
    """Writes files ({relative path: text}) under a fresh root, runs the checker script with
    --source at it and answers the finished process (exit status, what it printed)."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run([sys.executable, script, "--source", root], capture_output=True, text=True)


def run_on_tree(script, files):
    """The checker's exit status and the lines it printed, over a tree of files."""
    done = run_checker(script, files)
    return done.returncode, done.stdout.splitlines()
