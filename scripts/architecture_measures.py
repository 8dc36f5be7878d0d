#!/usr/bin/env python3
"""The shape of the code, measured: prints each measure's figures and whether it holds, and
exits 1 when any does not. Run from anywhere: python3 scripts/architecture_measures.py"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The folders in build order (layers.txt): a folder may include only those before it.
FOLDERS = ["engine", "engine/sdl", "persistence", "core", "progression", "bosses", "worlds", "arena",
           "companion", "app"]

# The thirteen bosses as the code names them: keys, record fields and their prefixes, enumerators
# and strings. The Friend is also the companion, so only its boss forms count.
BOSSES = {
    "longfingers": r'(?i:longfinger)|^"?lf_|^"?lf[A-Z]',
    "scarecrow": r'(?i:scarecrow)|^"?sc_|^"?sc[A-Z]',
    "witch": r"(?i:(?<!s)witch|morgana)",
    "dracula": r"(?i:dracula)",
    "edward": r"(?i:edward)",
    "fate": r"(?i:fate(?!clock))",
    "sabrina": r"(?i:sabrina)",
    "meow": r"(?i:meow)",
    "hydra": r"(?i:hydra(?!tooth))",
    "hellknight": r"(?i:hellknight)",
    "silence": r"(?i:silence(?!mask))",
    "reflex": r"(?i:reflex)",
    "friend": r'^"friend"$|^friendIsAlive$|^achievFriend$|^Boss::Friend$',
}
# Names with a boss's prefix that stand for one thing every boss shares: the single spawn point of
# every fight's regeneration popups.
SHARED_NAMES = {"lfPopupSpawn"}
# The per-boss tables, where each boss has its rows: the rosters, the record fields, the
# per-boss shop catalogue, the achievement, story, tutorial and trophy tables, the recipes and the
# bosses' talks before their first fight.
BOSS_TABLES = {
    "bosses/boss_roster.hpp", "arena/arena_boss_roster.hpp",
    "core/player_data_fields.hpp", "core/updates_data_fields.hpp",
    "bosses/dreadlings_upgrades.cpp", "bosses/prefight_dialogues.hpp",
    "companion/achiev_table.cpp", "companion/achiev_table.hpp", "companion/story_manager.cpp",
    "companion/tutorial_table.cpp", "companion/tutorial_steps.hpp", "arena/boss_trophies.cpp",
    "bosses/recipes.cpp", "arena/recipes.cpp", "companion/recipes.cpp", "companion/achiev_recipes.cpp",
}
results = []  # (measure, holds)


def folder_of(path):
    return "engine/sdl" if path.startswith("engine/sdl/") else path.split("/")[0]


def sources():
    for folder in FOLDERS:
        for file in sorted((ROOT / folder).glob("*.[ch]pp")):
            yield f"{folder}/{file.name}", file.read_text()


def code_of(text):
    """The text without comments; string literals kept."""
    pattern = r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"'
    return re.sub(pattern, lambda m: m.group(0) if m.group(0).startswith('"') else " ", text, flags=re.S)


def includes(text):
    return re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.M)


def report(name, holds, lines):
    print(f"{'holds' if holds else 'FAILS'}: {name}")
    for line in lines:
        print(f"    {line}")
    results.append((name, holds))


def core_lines_name_no_later_folder():
    later = FOLDERS[FOLDERS.index("core") + 1:]
    found = []
    for line in (ROOT / "layers.txt").read_text().splitlines():
        m = re.match(r"^(core[^ :]*): *(.*)$", line)
        if m and (named := [item for item in m.group(2).split() if item in later]):
            found.append(f"{m.group(1)}: {' '.join(named)}")
    report(f"no core line of layers.txt names a later folder ({len(found)} do)", not found, found)


def circles(graph):
    """The strongly connected parts of graph with more than one node (Tarjan, iterative)."""
    index, low, stack, on_stack, parts = {}, {}, [], set(), []
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            for next_node in edges:
                if next_node not in index:
                    index[next_node] = low[next_node] = len(index)
                    stack.append(next_node)
                    on_stack.add(next_node)
                    work.append((next_node, iter(graph[next_node])))
                    break
                if next_node in on_stack:
                    low[node] = min(low[node], index[next_node])
            else:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    part = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        part.append(member)
                        if member == node:
                            break
                    if len(part) > 1:
                        parts.append(sorted(part))
    return parts


def no_circle_spans_two_folders(files):
    # A .cpp and its header are one node.
    graph = {}
    for path, text in files.items():
        node = graph.setdefault(path.rsplit(".", 1)[0], set())
        for header in includes(text):
            if header in files:
                node.add(header.rsplit(".", 1)[0])
    graph = {node: sorted(edge for edge in edges if edge in graph) for node, edges in graph.items()}
    spanning = [part for part in circles(graph) if len({folder_of(node) for node in part}) > 1]
    lines = []
    for part in spanning:
        folders = sorted({folder_of(node) for node in part}, key=FOLDERS.index)
        lines.append(f"{len(part)} files over {len(folders)} folders ({', '.join(folders)}): {' '.join(part)}")
    report(f"no include circle spans two folders ({len(spanning)} do)", not spanning, lines)


def bosses_named(code):
    tokens = set(re.findall(r'"[^"\n]*"|Boss::\w+|[A-Za-z_]\w*', code))
    tokens = {token for token in tokens if token.strip('"') not in SHARED_NAMES}
    return {boss for boss, pattern in BOSSES.items() if any(re.search(pattern, token) for token in tokens)}


def own_file_of_one_boss(path, text):
    """A boss's own file (bosses/silence_skill.hpp): its name names the one boss it names."""
    named = bosses_named(code_of(text))
    return len(named) == 1 and named == bosses_named(Path(path).stem)


def no_boss_is_listed_in_code(files):
    declared = []
    for path, text in files.items():
        if not path.endswith(".hpp") or path in BOSS_TABLES or own_file_of_one_boss(path, text):
            continue
        code = re.sub(r'"(?:\\.|[^"\\])*"', '""', code_of(text))
        for name in re.findall(r"(?<![:.>\w])([A-Za-z_]\w*)\s*(?:\(|;|=|\{)", code):
            if bosses_named(name):
                declared.append(f"{path}: {name}")
    report(f"no header declares a method or a field per boss ({len(declared)} do)", not declared,
           sorted(set(declared)))

    crowded = []
    for path, text in files.items():
        if path in BOSS_TABLES:
            continue
        named = bosses_named(code_of(text))
        if len(named) > 2:
            crowded.append((len(named), path))
    crowded.sort(key=lambda c: (-c[0], c[1]))
    report(f"outside the per-boss tables no file names more than two bosses ({len(crowded)} do)", not crowded,
           [f"{count:2} bosses: {path}" for count, path in crowded])


def arena_screens_are_rows(files):
    found = []
    rewards = code_of(files["arena/arena_rewards.cpp"])
    if re.search(r"engine::Node\*\s+ArenaManager::\*", rewards):
        found.append("arena/arena_rewards.cpp: a table of the arena's screens")
    if re.search(r"for\s*\(\s*engine::Node\*\s*\w+\s*:\s*\{", rewards):
        found.append("arena/arena_rewards.cpp: a loop over a list of the arena's screens")
    if not re.search(r"\bScreenTable\s+\w+\s*;", code_of(files["arena/arena_manager.hpp"])):
        found.append("arena/arena_manager.hpp: no table of the arena's pages")
    for field in re.findall(r"engine::Node\*\s+(\w+Group)\s*=", code_of(files["core/idle_game.hpp"])):
        found.append(f"core/idle_game.hpp: canvas field {field}")
    report(f"the arena's screens are rows of ScreenTable and the driver holds no canvas fields "
           f"({len(found)} places say otherwise)", not found, found)


def numbers_go_through_notation(files):
    driver = {path for path in files if re.match(r"core/(idle_game|notation)", path)}
    calls = []
    for path, text in files.items():
        count = len(re.findall(r"\bNotationMethod\s*\(", code_of(text)))
        if count and path not in driver:
            calls.append((path, count))
    total = sum(count for _, count in calls)
    report(f"no NotationMethod call outside core's notation and driver ({total} in {len(calls)} files)", not calls,
           [f"{count:2} calls: {path}" for path, count in calls])

    # A file calls the driver when it names IdleGame, calls one of its methods or reads a member
    # of game or driver (NotationMethod aside).
    header = code_of(files["core/idle_game.hpp"])
    methods = set(re.findall(r"\b([A-Z]\w*)\s*\(", header)) - {"NotationMethod", "IdleGame", "Start", "Update",
                                                               "OnApplicationQuit", "Tr"}
    method_call = re.compile(r"(?:->|\.)(" + "|".join(sorted(methods)) + r")\s*\(")
    idle = []
    including = 0
    for path, text in files.items():
        if "core/idle_game.hpp" not in includes(text) or path in driver:
            continue
        including += 1
        code = re.sub(r'^\s*#\s*include[^\n]*', "", code_of(text), flags=re.M)
        members = set(re.findall(r"\b(?:game|driver)\s*(?:->|\.)\s*(\w+)", code)) - {"NotationMethod"}
        if not re.search(r"\bIdleGame\b", code) and not method_call.search(code) and not members:
            idle.append(path)
    report(f"only files that call the driver include core/idle_game.hpp ({including} include it, "
           f"{len(idle)} without calling it)", not idle, idle)


def main():
    files = dict(sources())
    if missing := sorted(BOSS_TABLES - files.keys()):
        sys.exit(f"per-boss tables not found (renamed?): {' '.join(missing)}")
    core_lines_name_no_later_folder()
    no_circle_spans_two_folders(files)
    no_boss_is_listed_in_code(files)
    arena_screens_are_rows(files)
    numbers_go_through_notation(files)
    failing = sum(not holds for _, holds in results)
    print(f"{failing} of {len(results)} measures fail" if failing else "every measure holds")
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
