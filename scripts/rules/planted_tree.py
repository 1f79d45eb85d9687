"""What a rule's cases share: a small literal tree written to a temporary root, the rule run
over it, and what it printed."""
import os
import subprocess
import sys
import tempfile


def run_check(script, files):
    """Writes files ({relative path: text}) under a new root, runs script over it and answers
    (exit status, the lines it printed)."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
        done = subprocess.run([sys.executable, script, "--source", root], capture_output=True, text=True)
        return done.returncode, [l for l in done.stdout.splitlines() if l]
