#!/usr/bin/env python3
"""Edits a saved game the way a player's later save looks.

    edit_record.py DATA_DIR FIELD=VALUE...

FIELD is a field of the main record, u.FIELD a field of the second record (DATA_DIR/SaveFile) or
s.KEY a key of the settings (DATA_DIR/settings.json, made when missing; any key may be added).
VALUE is JSON; a plain number given to a huge number field (a mantissa/exponent pair) is
converted, so souls=1e40 works. An unknown field is an error: a typo must not pass silently.
"""
import json
import math
import sys
from pathlib import Path

MAIN = Path("SaveFile-0/no-group/Game/data/Main/components.vsave")
RECORD_TYPE = "{PlayerDataVaultizer,"


def huge(value):
    if value == 0:
        return {"mantissa": 0.0, "exponent": 0}
    exponent = math.floor(math.log10(abs(value)))
    return {"mantissa": value / 10**exponent, "exponent": exponent}


def assign(record, field, text):
    if field not in record:
        sys.exit(f"edit_record: no field '{field}' in the record")
    value = json.loads(text)
    if isinstance(record[field], dict) and isinstance(value, (int, float)):
        value = huge(value)
    record[field] = value


def main():
    folder = Path(sys.argv[1])
    edits = [edit.partition("=") for edit in sys.argv[2:]]
    if any(field.startswith("s.") for field, _, _ in edits):
        settings_path = folder / "settings.json"
        settings = json.loads(settings_path.read_text()) if settings_path.exists() else {}
        for field, _, text in edits:
            if field.startswith("s."):
                settings[field[2:]] = json.loads(text)
        settings_path.write_text(json.dumps(settings))
    edits = [(field, text) for field, _, text in edits if not field.startswith("s.")]
    if not edits:
        return
    main_path, second_path = folder / MAIN, folder / "SaveFile"
    lines = main_path.read_text().splitlines()
    index = next(i for i, line in enumerate(lines) if line.startswith(RECORD_TYPE))
    head, _, body = lines[index].partition("}")
    items = json.loads(body)
    record = items["Items"][0]
    second = json.loads(second_path.read_text())
    for field, text in edits:
        if field.startswith("u."):
            assign(second, field[2:], text)
        else:
            assign(record, field, text)
    lines[index] = head + "}" + json.dumps(items, separators=(",", ":"))
    main_path.write_text("\n".join(lines) + "\n")
    second_path.write_text(json.dumps(second, separators=(",", ":")))


if __name__ == "__main__":
    main()
