"""The extension module on libdunmoral-seasons's C API, built against the
stable ABI. CMake's python-wheel target runs this through `python3 -m build`
and gives, in the environment, the version, the header's folder and the
static archive of the C API to link in (so that the wheel stands alone)."""

import os

from setuptools import Extension, setup

archive = os.environ["DUNMORAL_SEASONS_ARCHIVE"]

setup(
    version=os.environ["DUNMORAL_VERSION"],
    ext_modules=[
        Extension(
            "dunmoral._dunmoral",
            sources=["src/_dunmoral.c"],
            include_dirs=[os.environ["DUNMORAL_INCLUDE_DIR"]],
            define_macros=[("Py_LIMITED_API", "0x030A0000")],
            py_limited_api=True,
            extra_objects=[archive],
            libraries=["stdc++", "m"],
            # The C API's symbols stay inside the module.
            extra_link_args=["-Wl,--exclude-libs,ALL"],
        )
    ],
    options={"bdist_wheel": {"py_limited_api": "cp310"}},
)
