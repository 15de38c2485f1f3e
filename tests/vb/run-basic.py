#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Chisloplet authors
# SPDX-License-Identifier: MIT
"""Runs generated Chisloplet functions in LibreOffice Basic (Option VBASupport 1), headless.

Reads one JSON object on stdin and writes one on stdout:

  in:  {"locale": "ru-RU", "returnTarget": "Chisloplet =",
        "runs": [{"date": "2024-02-29", "locale": "en-US",   (optional: instead of the above)
                  "expressions": ["WeekdayName(3, False, 0)", "CStr(Date)"],
                  "cases": [{"id": "...", "target": "Form1.Caption =", "code": "..."}]}]}
  out: {"runs": [{"date": ..., "locale": ..., "startSeconds": s, "runSeconds": s,
                  "expressions": [{"expression": ..., "value": ...} or {..., "error": {...}}],
                  "cases": [{"id": ..., "rewritten": false, "value": "the phrase",
                             "type": "String"}
                            or {"id": ..., "error": {"kind": "runtime", "number": 13,
                                                     "text": ..., "line": 6}}
                            or {"id": ..., "error": {"kind": "compile", "line": 4,
                                                     "lineText": ...}}]}]}

Each run starts LibreOffice once, under faketime at noon of its date, with a private profile
whose locale setting is the run's; the runs go side by side, one LibreOffice each. Every
case and every expression gets a Basic library of its own, since one module that does not
compile stops its whole library. The one change made to a function is its output statement's
target (the last one chosen, or the final line that hands over what was gathered in
Generator), which becomes the return target (returnTarget, the program's "Chisloplet =") so
that the function returns what it would print; a function whose target is that already runs
as it is, and "rewritten" says which was done. Lines in "line" count from 1 at the function's
header line.

Exit status: 0 when every run could be made (the cases may still have failed), 2 for bad
input, 3 when LibreOffice could not be started or reached, 77 when soffice, faketime or the
Python UNO bridge is missing (with --check: only that test).
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

SOFFICE = shutil.which("soffice")
FAKETIME = shutil.which("faketime")
START_TIMEOUT = 90
START_ATTEMPTS = 3
RUN_TIMEOUT = 600
PARALLEL_RUNS = 4

# LibreOffice 7.4 hands back wrong strings (its constants mixed up) from a line of about
# 65,000 characters. A module longer than this is refused rather than risk a wrong phrase.
MAX_MODULE_LENGTH = 64000

OUTPUT_COMMENT = "'Предыдущая строчка определяет место вывода функции"
PRINT_TARGET = "Form1.Print "
PROLOGUE = "Option VBASupport 1\n"

# Called instead of Chisloplet itself, so that a run-time error comes back as data; a module
# that does not compile makes every call into it return nothing at all.
CALLER = """
Function ChislopletCall()
    Dim Result(2)
    On Error GoTo Failed
    Result(0) = "value"
    Result(1) = Chisloplet()
    Result(2) = TypeName(Result(1))
    ChislopletCall = Result
    Exit Function
Failed:
    Result(0) = "error"
    Result(1) = Err.Number
    Result(2) = Err.Description
    ChislopletCall = Result
End Function

Function ChislopletCompiles()
    ChislopletCompiles = True
End Function
"""

# Where the run-time error happened: a copy of the function with a handler that reads Erl.
# The handler goes onto existing lines so that line numbers stay as they are; this copy only
# locates an error that the untouched function has already raised.
LOCATOR_START = "On Error GoTo ChislopletFailed: "
LOCATOR_END = "ChislopletFailed: Chisloplet = Erl: End Function"


def uno_available():
    try:
        import uno  # noqa: F401
    except ImportError:
        return False
    return True


def missing_tools():
    missing = []
    if SOFFICE is None:
        missing.append("soffice (libreoffice-core-nogui, libreoffice-writer-nogui)")
    if FAKETIME is None:
        missing.append("faketime")
    if not uno_available():
        missing.append("the Python UNO bridge (python3-uno)")
    return missing


class InputError(Exception):
    pass


class StartError(Exception):
    pass


class CallError(Exception):
    """LibreOffice refused a call through UNO."""


def split_lines(code):
    """The function text's lines: CR LF ends each, as the program writes it (LF alone too)."""
    lines = code.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def rewrite_target(lines, target, return_target):
    """Lines with the output statement's target made the return target, or raises InputError."""
    try:
        comment = len(lines) - 1 - lines[::-1].index(OUTPUT_COMMENT)
    except ValueError:
        raise InputError("no output comment line") from None
    last = comment - 1
    first = last
    while first > 0 and lines[first - 1].endswith(" _"):
        first -= 1
    # A statement that hands over what was gathered is "<target>Generator" alone on its line.
    for index in (last, first):
        line = lines[index]
        if line.startswith(target):
            rest = line[len(target):]
            if target == PRINT_TARGET and rest == "" and index == first == last:
                # Print with nothing after it prints an empty line.
                rest = '""'
            result = list(lines)
            result[index] = return_target + rest
            return result
    raise InputError("the output statement does not start with the target %r" % target)


def module_text(lines):
    return PROLOGUE + "\n".join(lines) + "\n" + CALLER


class Office:
    """One LibreOffice, started under faketime with a profile of its own, and one document."""

    def __init__(self, date, locale):
        self.profile = tempfile.mkdtemp(prefix="chisloplet-lo-")
        self.process = None
        self.libraries = 0
        os.makedirs(os.path.join(self.profile, "user"))
        with open(os.path.join(self.profile, "user", "registrymodifications.xcu"), "w",
                  encoding="utf-8") as xcu:
            xcu.write(registry_modifications(locale))
        pipe = os.path.basename(self.profile)
        env = dict(os.environ)
        # The locale setting above is the one Basic reads; the environment stays neutral.
        env["LC_ALL"] = "C.UTF-8"
        env.pop("LANGUAGE", None)
        env.pop("FAKETIME", None)
        # Whatever LibreOffice and the libraries under it keep goes into the profile's folder.
        env["HOME"] = self.profile
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            env.pop(name, None)
        env["GSETTINGS_BACKEND"] = "memory"
        # What soffice says goes to a log, shown when it fails to start.
        with open(os.path.join(self.profile, "soffice.log"), "wb") as log:
            self.process = subprocess.Popen(
                [FAKETIME, "-f", "@%s 12:00:00" % date, SOFFICE, "--headless", "--invisible",
                 "--nologo", "--norestore", "--nodefault", "--nolockcheck",
                 "-env:UserInstallation=file://" + self.profile,
                 "--accept=pipe,name=%s;urp;" % pipe],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                env=env, start_new_session=True)
        try:
            self._connect(pipe)
        except BaseException:
            self.close()
            raise

    def log_tail(self):
        try:
            with open(os.path.join(self.profile, "soffice.log"), encoding="utf-8",
                      errors="replace") as log:
                return " | ".join(log.read().strip().splitlines()[-5:])
        except OSError:
            return ""

    def _connect(self, pipe):
        import uno
        from com.sun.star.beans import PropertyValue
        from com.sun.star.connection import NoConnectException

        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + START_TIMEOUT
        while True:
            try:
                context = resolver.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
                break
            except NoConnectException:
                if self.process.poll() is not None:
                    raise StartError("soffice ended with status %d before it could be reached"
                                     " (%s)" % (self.process.returncode, self.log_tail())) from None
                if time.monotonic() > deadline:
                    raise StartError("soffice could not be reached within %d s"
                                     % START_TIMEOUT) from None
                time.sleep(0.05)
        self.desktop = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", context)
        hidden = PropertyValue()
        hidden.Name = "Hidden"
        hidden.Value = True
        self.document = self.desktop.loadComponentFromURL(
            "private:factory/swriter", "_blank", 0, (hidden,))
        self.provider = self.document.getScriptProvider()

    def call(self, source, function):
        """Puts source in a library of its own and calls function in it (None: no compile)."""
        import uno

        self.libraries += 1
        name = "Case%d" % self.libraries
        try:
            library = self.document.BasicLibraries.createLibrary(name)
            library.insertByName("Module1", source)
            script = self.provider.getScript(
                "vnd.sun.star.script:%s.Module1.%s?language=Basic&location=document"
                % (name, function))
            result = script.invoke((), (), ())[0]
            self.document.BasicLibraries.removeLibrary(name)
        except uno.getClass("com.sun.star.uno.Exception") as error:
            raise CallError("%s: %s" % (type(error).__name__, error.Message)) from None
        return result

    def close(self):
        if self.process is None:
            return
        try:
            if self.process.poll() is None and hasattr(self, "desktop"):
                try:
                    self.document.close(True)
                    self.desktop.terminate()
                except Exception:
                    pass
                try:
                    self.process.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    pass
        finally:
            # soffice.bin may outlive the script that started it: the whole session goes.
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)
            self.process = None


def registry_modifications(locale):
    """The profile's settings: the locale setting, which Basic's names and date formats follow
    (the user interface, and with it Basic's error texts, stays in English)."""
    item = ('<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" '
            'oor:op="fuse"><value>%s</value></prop></item>' % locale)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
            'xmlns:xs="http://www.w3.org/2001/XMLSchema" '
            'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
            + item + "\n</oor:items>\n")


def plain(value):
    """A Basic value as JSON: strings and numbers as they are, arrays as lists."""
    if isinstance(value, tuple):
        return [plain(item) for item in value]
    if isinstance(value, (str, int, float, bool)) or value is None:
        return value
    return repr(value)


def compile_error_line(office, lines):
    """The first line after which the function, closed there, no longer compiles."""
    # Prefixes that end inside a continued statement are not tried.
    cuts = [k for k in range(1, len(lines)) if not lines[k - 1].endswith(" _")]

    def compiles(k):
        source = module_text(lines[:k] + ["End Function"])
        return office.call(source, "ChislopletCompiles") is not None

    low, high = 0, len(cuts)  # cuts[:low] compile; the answer lies in cuts[low:high]
    while low < high:
        middle = (low + high) // 2
        if compiles(cuts[middle]):
            low = middle + 1
        else:
            high = middle
    return cuts[low] if low < len(cuts) else len(lines)


def run_case(office, case, return_target):
    try:
        return try_case(office, case, return_target)
    except CallError as error:
        return {"id": case.get("id"), "error": {"kind": "harness", "text": str(error)}}


def try_case(office, case, return_target):
    result = {"id": case.get("id"), "rewritten": case["target"] != return_target}
    lines = split_lines(case["code"])
    try:
        if result["rewritten"]:
            lines = rewrite_target(lines, case["target"], return_target)
    except InputError as error:
        result["error"] = {"kind": "input", "text": str(error)}
        return result
    source = module_text(lines)
    if len(source) > MAX_MODULE_LENGTH:
        result["error"] = {"kind": "input",
                           "text": "module of %d characters, beyond what LibreOffice holds"
                                   % len(source)}
        return result
    outcome = office.call(source, "ChislopletCall")
    if outcome is None:
        line = compile_error_line(office, lines)
        result["error"] = {"kind": "compile", "line": line, "lineText": lines[line - 1]}
        return result
    if not well_formed(outcome):
        result["error"] = {"kind": "harness", "text": "unexpected answer %r" % (outcome,)}
        return result
    status, value, detail = outcome
    if status == "value":
        result["value"] = plain(value)
        result["type"] = detail
        return result
    error = {"kind": "runtime", "number": int(value), "text": detail}
    located = list(lines)
    if len(located) >= 3 and located[-1] == "End Function":
        located[1] = LOCATOR_START + located[1]
        located[-1] = LOCATOR_END
        line = office.call(module_text(located), "ChislopletCall")
        if line is not None and line[0] == "value" and isinstance(line[1], (int, float)):
            error["line"] = int(line[1]) - PROLOGUE.count("\n")
            error["lineText"] = lines[error["line"] - 1]
    result["error"] = error
    return result


def well_formed(outcome):
    """What ChislopletCall returns: ("value", value, type name) or ("error", number, text)."""
    if not isinstance(outcome, tuple) or len(outcome) != 3:
        return False
    status, value, detail = outcome
    if status == "value":
        return isinstance(detail, str)
    return status == "error" and isinstance(value, (int, float)) and isinstance(detail, str)


def run_expression(office, expression):
    source = (PROLOGUE + "Private Function Chisloplet()\nChisloplet = " + expression
              + "\nEnd Function\n" + CALLER)
    try:
        outcome = office.call(source, "ChislopletCall")
    except CallError as error:
        return {"expression": expression, "error": {"kind": "harness", "text": str(error)}}
    if outcome is None:
        return {"expression": expression, "error": {"kind": "compile"}}
    if not well_formed(outcome):
        return {"expression": expression,
                "error": {"kind": "harness", "text": "unexpected answer %r" % (outcome,)}}
    status, value, detail = outcome
    if status == "value":
        return {"expression": expression, "value": plain(value), "type": detail}
    return {"expression": expression,
            "error": {"kind": "runtime", "number": int(value), "text": detail}}


def start_office(run):
    """LibreOffice for the run; a start that fails is tried again, as now and then one ends
    at once with status 1 on a busy machine."""
    for attempt in range(1, START_ATTEMPTS + 1):
        try:
            return Office(run["date"], run["locale"]), attempt
        except StartError as error:
            if attempt == START_ATTEMPTS:
                raise
            print("LibreOffice start %d for %s failed: %s" % (attempt, run["date"], error),
                  file=sys.stderr)


def run_date(run):
    started = time.monotonic()
    office, attempts = start_office(run)
    try:
        ready = time.monotonic()
        output = {"date": run["date"], "locale": run["locale"],
                  "expressions": [run_expression(office, e) for e in run.get("expressions", [])],
                  "cases": [run_case(office, c, run["returnTarget"])
                            for c in run.get("cases", [])]}
        output["runSeconds"] = round(time.monotonic() - ready, 3)
    finally:
        office.close()
    output["startSeconds"] = round(ready - started, 3)
    output["startAttempts"] = attempts
    return output


def validate(request):
    if not isinstance(request, dict) or not isinstance(request.get("runs"), list):
        raise InputError('expected {"locale": ..., "returnTarget": ..., "runs": [...]}')
    if not isinstance(request.get("returnTarget"), str) or not request["returnTarget"]:
        raise InputError("returnTarget needs the target that makes a function return")
    for run in request["runs"]:
        date = run.get("date") if isinstance(run, dict) else None
        if not isinstance(date, str) or len(date) != 10 or not date.replace("-", "").isdigit():
            raise InputError("each run needs a date as YYYY-MM-DD")
        for case in run.get("cases", []):
            if not isinstance(case.get("code"), str) or not isinstance(case.get("target"), str):
                raise InputError("each case needs code and target texts")
    for run in request["runs"]:
        run["returnTarget"] = request["returnTarget"]
        run.setdefault("locale", request.get("locale", "ru-RU"))
        locale = run["locale"]
        if not isinstance(locale, str) or not locale.replace("-", "").isalnum():
            raise InputError("bad locale")


def run_apart(run):
    """One run in a process of its own, so that each has its own UNO bridge."""
    child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--run"],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
    try:
        output, errors = child.communicate(json.dumps(run), timeout=START_TIMEOUT + RUN_TIMEOUT)
    except subprocess.TimeoutExpired:
        # Asked to stop, the run closes its LibreOffice on the way out.
        child.terminate()
        try:
            child.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            child.kill()
            child.communicate()
        raise StartError("run of %s took over %d s" % (run["date"], START_TIMEOUT + RUN_TIMEOUT))
    if child.returncode != 0:
        raise StartError("run of %s: %s" % (run["date"], errors.strip()))
    # Notes, such as a start tried again.
    sys.stderr.write(errors)
    return json.loads(output)


def stop_on_terminate(signum, frame):
    raise SystemExit(128 + signum)


def main(argv):
    missing = missing_tools()
    if missing:
        print("cannot run Visual Basic: missing " + ", ".join(missing), file=sys.stderr)
        return 77
    if argv[1:] == ["--check"]:
        return 0
    if argv[1:] == ["--run"]:
        signal.signal(signal.SIGTERM, stop_on_terminate)
        try:
            output = run_date(json.load(sys.stdin))
        except StartError as error:
            print(error, file=sys.stderr)
            return 3
        json.dump(output, sys.stdout)
        return 0
    try:
        request = json.load(sys.stdin)
        validate(request)
    except (ValueError, InputError) as error:
        print("bad input: %s" % error, file=sys.stderr)
        return 2
    try:
        with ThreadPoolExecutor(max_workers=max(1, min(len(request["runs"]), PARALLEL_RUNS))) as pool:
            runs = list(pool.map(run_apart, request["runs"]))
    except StartError as error:
        print("LibreOffice: %s" % error, file=sys.stderr)
        return 3
    json.dump({"runs": runs}, sys.stdout, ensure_ascii=False)
    sys.stdout.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
