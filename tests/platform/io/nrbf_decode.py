#!/usr/bin/env python3
"""A second, independent MS-NRBF decoder, written from the published record layouts and kept apart
from the game's C++ reader: it prints the root object of a stream as JSON, so tests can check that
our files are plain MS-NRBF that any conforming reader opens.

JSON form: an object is {"$class": name, member: value, ...}; an array is a list; a DateTime is
{"$ticks": n, "$kind": k}; a Single is the exact double of its 32-bit value.

Usage: nrbf_decode.py FILE  (prints JSON, or exits 1 with the reason on stderr)
"""
import json
import struct
import sys

PRIMITIVES = {  # code: (struct format, size)
    1: ("<?", 1), 2: ("<B", 1), 6: ("<d", 8), 7: ("<h", 2), 8: ("<i", 4), 9: ("<q", 8),
    10: ("<b", 1), 11: ("<f", 4), 12: ("<q", 8), 13: ("<Q", 8), 14: ("<H", 2), 15: ("<I", 4),
    16: ("<Q", 8),
}


class Ref:
    def __init__(self, target):
        self.target = target


class Obj:
    def __init__(self, name, members):
        self.name = name
        self.members = members  # list of (name, value)


class Decoder:
    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.classes = {}  # object id -> (name, [(member, binary type, extra)])
        self.objects = {}  # object id -> decoded value
        self.root = None

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("truncated at %d" % self.pos)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u8(self):
        return self.take(1)[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def text(self):
        length, shift = 0, 0
        while True:
            b = self.u8()
            length |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                break
        return self.take(length).decode("utf-8")

    def primitive(self, code):
        if code == 13:
            bits = struct.unpack("<Q", self.take(8))[0]
            return {"$ticks": bits & ((1 << 62) - 1), "$kind": bits >> 62}
        fmt, size = PRIMITIVES[code]
        return struct.unpack(fmt, self.take(size))[0]

    def extra(self, binary_type):
        if binary_type in (0, 7):
            return self.u8()
        if binary_type == 3:
            return self.text()
        if binary_type == 4:
            name = self.text()
            self.i32()
            return name
        return None

    def class_record(self, kind):
        object_id = self.i32()
        if kind == 1:
            name, members = self.classes[self.i32()]
        else:
            name = self.text()
            names = [self.text() for _ in range(self.i32())]
            types = [self.u8() for _ in names]
            extras = [self.extra(t) for t in types]
            if kind == 5:
                self.i32()  # library id
            members = list(zip(names, types, extras))
            self.classes[object_id] = (name, members)
        values = []
        for member, binary_type, extra in members:
            if binary_type == 0:
                values.append((member, self.primitive(extra)))
            else:
                values.append((member, self.value(self.u8())))
        obj = Obj(name, values)
        self.objects[object_id] = obj
        return obj

    def value(self, kind):
        while kind == 12:  # a library record may precede any record
            self.i32()
            self.text()
            kind = self.u8()
        if kind == 6:
            object_id = self.i32()
            s = self.text()
            self.objects[object_id] = s
            return s
        if kind == 9:
            return Ref(self.i32())
        if kind == 10:
            return None
        if kind == 8:
            return self.primitive(self.u8())
        if kind in (1, 4, 5):
            return self.class_record(kind)
        raise ValueError("record %d cannot be a value at %d" % (kind, self.pos))

    def elements(self, count):
        out = []
        while len(out) < count:
            kind = self.u8()
            if kind == 13:
                out.extend([None] * self.u8())
            elif kind == 14:
                out.extend([None] * self.i32())
            else:
                out.append(self.value(kind))
        if len(out) != count:
            raise ValueError("a null run overflows its array")
        return out

    def array(self, kind):
        object_id = self.i32()
        if kind == 7:
            shape = self.u8()
            rank = self.i32()
            if rank != 1 or shape not in (0, 1):
                raise ValueError("unsupported array shape")
            length = self.i32()
            element_type = self.u8()
            extra = self.extra(element_type)
            if element_type == 0:
                items = [self.primitive(extra) for _ in range(length)]
            else:
                items = self.elements(length)
        elif kind == 15:
            length = self.i32()
            code = self.u8()
            items = [self.primitive(code) for _ in range(length)]
        else:
            items = self.elements(self.i32())
        self.objects[object_id] = items

    def run(self):
        if self.u8() != 0:
            raise ValueError("no header record")
        root_id, _, major, minor = struct.unpack("<iiii", self.take(16))
        if (major, minor) != (1, 0):
            raise ValueError("version %d.%d" % (major, minor))
        while True:
            kind = self.u8()
            if kind == 11:
                break
            if kind == 12:
                self.i32()
                self.text()
            elif kind in (1, 4, 5):
                self.class_record(kind)
            elif kind == 6:
                self.value(kind)
            elif kind in (7, 15, 16, 17):
                self.array(kind)
            else:
                raise ValueError("record %d at the top level" % kind)
        if self.pos != len(self.data):
            raise ValueError("bytes after the end record")
        return self.render(self.objects[root_id], set())

    def render(self, v, seen):
        if isinstance(v, Ref):
            if v.target in seen:
                raise ValueError("reference loop")
            return self.render(self.objects[v.target], seen | {v.target})
        if isinstance(v, Obj):
            out = {"$class": v.name}
            for name, value in v.members:
                out[name] = self.render(value, seen)
            return out
        if isinstance(v, list):
            return [self.render(e, seen) for e in v]
        if isinstance(v, dict):
            return v
        return v


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    try:
        print(json.dumps(Decoder(data).run(), sort_keys=True))
    except (ValueError, KeyError, IndexError, UnicodeDecodeError, struct.error) as e:
        print("cannot decode: %s" % e, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
