"""The one skeleton of all footballers. At rest he looks along +z with his arms hanging straight down."""

from gltf import Model

SIDES = (('L_', -1), ('R_', 1))
ARM_X, LEG_X = 0.2, 0.092

# name: (parent, rest position in metres)
BONES = {
    'root': (None, (0, 0.98, 0)),
    'Upperbody': ('root', (0, 1.06, 0)),
    'chest': ('Upperbody', (0, 1.26, 0)),
    'neck': ('chest', (0, 1.51, -0.01)),
    'head': ('neck', (0, 1.6, 0)),
}
for _side, _sign in SIDES:
    BONES.update({
        _side + 'shoulder': ('chest', (_sign * 0.05, 1.45, 0)),
        _side + 'uparm': (_side + 'shoulder', (_sign * ARM_X, 1.435, 0)),
        _side + 'forearm': (_side + 'uparm', (_sign * ARM_X, 1.16, 0)),
        _side + 'hand': (_side + 'forearm', (_sign * ARM_X, 0.91, 0)),
        _side + 'thigh': ('root', (_sign * LEG_X, 0.93, 0)),
        _side + 'calf': (_side + 'thigh', (_sign * LEG_X, 0.51, 0)),
        _side + 'foot': (_side + 'calf', (_sign * LEG_X, 0.085, 0)),
    })


def weights(**shares):
    return tuple(shares.items())


def skinned_model(name, surface, clips=None):
    """The glTF file of one surface bound to the skeleton, with {name: clip}."""
    model = Model()
    skin = model.skeleton(BONES)
    model.node(name, mesh=model.mesh((surface, model.material(name, 'Standard'))), skin=skin)
    for label, clip in (clips or {}).items():
        model.animation(label, clip)
    return model.glb()
