"""Triangle meshes built from faces and lofted rings."""

from collections import namedtuple

from vectors import add, cross, dot, mean, scale, sub, unit

# uv counts from the top left of the picture; weights is a tuple of (bone name, weight); colour is RGBA in 0..1.
Vertex = namedtuple('Vertex', 'position uv weights colour', defaults=((0, 0), (), (1, 1, 1, 1)))


class Surface:
    """Triangles of one material. Faces of one smoothing group share their normals where they touch."""

    def __init__(self):
        self.faces = []

    def face(self, corners, facing, group=None):
        """Adds a convex polygon whose front looks towards `facing`."""
        for i in range(1, len(corners) - 1):
            a, b, c = corners[0], corners[i], corners[i + 1]
            normal = cross(sub(c.position, a.position), sub(b.position, a.position))
            if dot(normal, normal) < 1e-16:
                continue
            if dot(normal, facing) < 0:
                b, c, normal = c, b, scale(normal, -1)
            self.faces.append(((a, b, c), normal, group))

    def around(self, corners, inside, group=None):
        """Adds a convex polygon whose front looks away from the point `inside`."""
        self.face(corners, sub(mean([c.position for c in corners]), inside), group)

    def loft(self, rings, group, inside=None):
        """Skins rows of vertices. `inside` is a point within the shape; by default each band's own middle."""
        for lower, upper in zip(rings, rings[1:]):
            centre = inside or mean([v.position for v in lower + upper])
            count = len(lower) - 1
            for i in range(count):
                quad = [lower[i], lower[i + 1], upper[i + 1], upper[i]]
                # The diagonals of the two halves mirror each other, so that shading stays symmetrical.
                self.around(quad if i < count / 2 else quad[1:] + quad[:1], centre, group)

    def fan(self, ring, tip, inside, group):
        for a, b in zip(ring, ring[1:]):
            self.around([a, b, tip], inside, group)

    def moved(self, move):
        """A copy with every position passed through `move`."""
        copy = Surface()
        for corners, normal, group in self.faces:
            copy.face([v._replace(position=move(v.position)) for v in corners], normal, group)
        return copy

    def indexed(self):
        """The distinct (vertex, normal) pairs and the triangle indices into them."""
        def key(vertex, group):
            return (group, tuple(round(c, 4) for c in vertex.position))

        sums = {}
        for corners, normal, group in self.faces:
            for vertex in corners:
                sums[key(vertex, group)] = add(sums.get(key(vertex, group), (0, 0, 0)), unit(normal))
        vertices, indices = {}, []
        for corners, normal, group in self.faces:
            for vertex in corners:
                shading = unit(sums[key(vertex, group)] if group else normal)
                indices.append(vertices.setdefault((vertex, tuple(round(c, 4) for c in shading)), len(vertices)))
        return list(vertices), indices
