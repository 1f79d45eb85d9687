"""A rule checker run over a small literal tree, for the rules' own tests."""
import os
import subprocess
import sys
import tempfile


def run_on_tree(script, files):
    """Writes files ({relative path: text}) under a fresh root, runs the checker script with
    --source at it and answers its exit status and the lines it printed."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, script, "--source", root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()
