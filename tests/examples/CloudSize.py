"""Reads a velmora-batch coordinate listing on stdin and prints the cloud's
radius of gyration and its largest pair distance."""
import math
import sys

points = []
for line in sys.stdin:
    cells = line.rstrip("\n").split("\t")
    if len(cells) == 4 and cells[1] != "":
        points.append(tuple(float(c) for c in cells[1:]))
centre = [sum(p[i] for p in points) / len(points) for i in range(3)]
radius = math.sqrt(sum(math.dist(p, centre) ** 2 for p in points) / len(points))
widest = max(math.dist(a, b) for a in points for b in points)
print(f"{radius:.6f} {widest:.6f}")
