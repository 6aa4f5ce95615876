"""Writes binary glTF. The format is right-handed, so x is mirrored on the way out; the game mirrors it back."""

import json
import struct

_FLOAT, _SHORT = 5126, 5123
_KINDS = {1: 'SCALAR', 2: 'VEC2', 3: 'VEC3', 4: 'VEC4', 16: 'MAT4'}


def _point(p):
    return (-p[0], p[1], p[2])


def _rotation(q):
    return (q[0], -q[1], -q[2], q[3])


class Model:
    def __init__(self):
        self.data = bytearray()
        self.document = {'asset': {'version': '2.0'}, 'scene': 0, 'scenes': [{'nodes': []}]}
        self.bones = {}

    def _add(self, kind, entry):
        entries = self.document.setdefault(kind, [])
        entries.append(entry)
        return len(entries) - 1

    def _view(self, data):
        self.data.extend(bytes(-len(self.data) % 4))
        view = self._add('bufferViews', {'buffer': 0, 'byteOffset': len(self.data), 'byteLength': len(data)})
        self.data.extend(data)
        return view

    def _accessor(self, rows, component=_FLOAT, bounds=False):
        values = [value for row in rows for value in row]
        data = struct.pack('<%d%s' % (len(values), 'f' if component == _FLOAT else 'H'), *values)
        accessor = {'bufferView': self._view(data), 'componentType': component, 'count': len(rows),
                    'type': _KINDS[len(rows[0])]}
        if bounds:
            accessor.update(min=[min(c) for c in zip(*rows)], max=[max(c) for c in zip(*rows)])
        return self._add('accessors', accessor)

    def node(self, name, parent=None, position=(0, 0, 0), **parts):
        index = self._add('nodes', {'name': name, 'translation': _point(position), **parts})
        if parent is None:
            self.document['scenes'][0]['nodes'].append(index)
        else:
            self.document['nodes'][parent].setdefault('children', []).append(index)
        return index

    def material(self, name, shader, picture=None, colour=(1, 1, 1, 1), alpha='OPAQUE', two_sided=False, **extras):
        """`picture` is a PNG file's bytes. `shader` and `extras` (order, fog) are read by the game's loader."""
        surface = {'baseColorFactor': colour, 'metallicFactor': 0}
        if picture:
            image = self._add('images', {'bufferView': self._view(picture), 'mimeType': 'image/png'})
            surface['baseColorTexture'] = {'index': self._add('textures', {'source': image})}
        return self._add('materials', {'name': name, 'pbrMetallicRoughness': surface, 'alphaMode': alpha,
                                       'doubleSided': two_sided, 'extras': {'shader': shader, **extras}})

    def mesh(self, *parts):
        """A mesh of (surface, material) pairs."""
        return self._add('meshes', {'primitives': [self._primitive(*part) for part in parts if part[0].faces]})

    def _primitive(self, surface, material):
        pairs, indices = surface.indexed()
        vertices = [vertex for vertex, _ in pairs]
        attributes = {'POSITION': self._accessor([_point(v.position) for v in vertices], bounds=True),
                      'NORMAL': self._accessor([_point(normal) for _, normal in pairs]),
                      'TEXCOORD_0': self._accessor([v.uv for v in vertices])}
        if any(v.colour != (1, 1, 1, 1) for v in vertices):
            attributes['COLOR_0'] = self._accessor([v.colour for v in vertices])
        if vertices[0].weights:
            order = list(self.bones)
            padded = [(list(v.weights) + [(order[0], 0)] * 4)[:4] for v in vertices]
            attributes['JOINTS_0'] = self._accessor([[order.index(b) for b, _ in row] for row in padded], _SHORT)
            attributes['WEIGHTS_0'] = self._accessor([[w for _, w in row] for row in padded])
        return {'attributes': attributes, 'indices': self._accessor([(i,) for i in indices], _SHORT),
                'material': material}

    def skeleton(self, bones):
        """Adds the nodes of {name: (parent, rest position in the model)} and returns their skin."""
        inverse_binds = []
        for name, (parent, position) in bones.items():
            origin = bones[parent][1] if parent else (0, 0, 0)
            self.bones[name] = self.node(name, self.bones.get(parent), [p - o for p, o in zip(position, origin)])
            x, y, z = _point(position)
            inverse_binds.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1))
        joints = list(self.bones.values())
        return self._add('skins', {'joints': joints, 'skeleton': joints[0],
                                   'inverseBindMatrices': self._accessor(inverse_binds)})

    def animation(self, name, clip):
        times = self._accessor([(t,) for t in clip.times], bounds=True)
        tracks = [(next(iter(self.bones)), 'translation', [_point(p) for p in clip.root_positions])]
        tracks += [(bone, 'rotation', [_rotation(q) for q in keys]) for bone, keys in clip.rotations.items()]
        self._add('animations', {
            'name': name,
            'extras': {'loop': clip.loop},
            'samplers': [{'input': times, 'output': self._accessor(keys)} for _, _, keys in tracks],
            'channels': [{'sampler': i, 'target': {'node': self.bones[bone], 'path': path}}
                         for i, (bone, path, _) in enumerate(tracks)]})

    def glb(self):
        data = bytes(self.data) + bytes(-len(self.data) % 4)
        text = json.dumps({**self.document, 'buffers': [{'byteLength': len(data)}]}, separators=(',', ':')).encode()
        text += b' ' * (-len(text) % 4)
        return (struct.pack('<4sII', b'glTF', 2, 28 + len(text) + len(data)) +
                struct.pack('<I4s', len(text), b'JSON') + text + struct.pack('<I4s', len(data), b'BIN\0') + data)
