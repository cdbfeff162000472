"""A program plays Game 7 through the real game's answered script: a new 2D profile, then the costume maze,
walked with the direction buttons. The maze comes from the content file (`Labirinto`: '#' walls, 'P' the
start, 'B' the boxes); where the avatar stands is read from `print objects` (its button `Player`). The
driver first walks right from the start to the end of that corridor, which tells it how many pixels a cell
is; then it goes to the nearest box left, the shortest way, pressing each stretch's direction and the next
one as the avatar nears the corner. At each box the sentence `TxtPergunta` tells it which costume is asked,
and the content file whose it is (`Resposta`); eight boxes answered right make 10 points.

Usage: play_game7.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import collections
import os
import shutil
import sys

from driver import Game, read_content

BUTTON = {(1, 0): "Direita", (-1, 0): "Esquerda", (0, -1): "Cima", (0, 1): "Baixo"}


def play(game, content):
    """From the games menu to the result screen of Game 7; answers its points."""
    data = read_content(content)
    owner = {record["Pergunta"]: record["Resposta"] for record in data["Lista"]}
    maze = data["Labirinto"]
    floor = {(x, y) for y, row in enumerate(maze) for x, cell in enumerate(row) if cell != "#"}
    boxes = {(x, y) for (x, y) in floor if maze[y][x] == "B"}
    start = next((x, y) for (x, y) in floor if maze[y][x] == "P")

    game.open_game(7, "Start")
    game.wait_for(lambda: game.find("Player") is not None, 5, "the avatar")

    def avatar():
        """The middle of the avatar on the screen, in pixels."""
        o = game.find("Player")
        return (o["x"] + o["width"] / 2, o["y"] + o["height"] / 2)

    def asking():
        return game.ask("print active CanvasPergunta") == "true"

    origin = avatar()
    game.press("Player")
    # The first corridor from the start runs right: walk it to its end to learn the size of a cell.
    end = start
    while (end[0] + 1, end[1]) in floor:
        end = (end[0] + 1, end[1])
    game.press("Direita")
    last = None
    while avatar() != last:
        last = avatar()
        game.ask("wait 0.5")
    cell = (last[0] - origin[0]) / (end[0] - start[0])

    def middle(c):
        return (origin[0] + (c[0] - start[0]) * cell, origin[1] + (c[1] - start[1]) * cell)

    def where():
        at = avatar()
        return (start[0] + round((at[0] - origin[0]) / cell), start[1] + round((at[1] - origin[1]) / cell))

    def route(to):
        came = {where(): None}
        todo = collections.deque([where()])
        while todo:
            at = todo.popleft()
            for step in BUTTON:
                nxt = (at[0] + step[0], at[1] + step[1])
                if nxt in floor and nxt not in came:
                    came[nxt] = at
                    todo.append(nxt)
        way = [to]
        while came[way[-1]] is not None:
            way.append(came[way[-1]])
        return way[::-1]

    def walk_to(box):
        """Walks stretch by stretch toward `box` until its question opens."""
        way = route(box)
        stretches = []
        for a, b in zip(way, way[1:]):
            step = (b[0] - a[0], b[1] - a[1])
            if stretches and stretches[-1][0] == step:
                stretches[-1][1] = b
            else:
                stretches.append([step, b])
        game.press(BUTTON[stretches[0][0]])
        for k, (step, corner) in enumerate(stretches):
            for _ in range(400):
                if asking():
                    return
                at, goal = avatar(), middle(corner)
                left = (goal[0] - at[0]) * step[0] + (goal[1] - at[1]) * step[1]
                if k + 1 < len(stretches) and left <= 0.45 * cell:
                    game.press(BUTTON[stretches[k + 1][0]])
                    break
                game.ask("wait 0.05")
            else:
                game.stop(f"the avatar did not get near {corner}")
        game.wait_for(asking, 5, f"the question of the box at {box}")

    for number in range(8):
        game.expect("print text Rodada", f"{number}/8")
        box = min(boxes, key=lambda b: len(route(b)))
        walk_to(box)
        sentence = game.ask("print text TxtPergunta")
        if sentence not in owner:
            game.stop(f"the box at {box} asks {sentence!r}, which is no costume of the content file")
        answers = {o["text"]: o["name"] for o in game.shown() if o["name"].startswith("Resposta")}
        game.press(answers[owner[sentence]])
        if "______" in game.ask("print text TxtPergunta"):
            game.stop(f"{owner[sentence]!r} did not fill the gap of {sentence!r}")
        boxes.discard(box)
        if number < 7:
            game.wait_until("print active CanvasPergunta", "false", 5)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Bruno")
    play(game, content)
    game.passed("Bruno", 7, 10)
    game.end()
