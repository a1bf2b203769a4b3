# SPDX-License-Identifier: LGPL-2.1-or-later
# Imports the installed Python module and shows a value: run by the install
# check with the prefix's Python folder on PYTHONPATH.
from PyQt6.QtWidgets import QApplication

app = QApplication([])

import Zerezivu  # noqa: E402
from Zerezivu import ZerEzivuWidget  # noqa: E402

widget = ZerEzivuWidget()
widget.setValue(7.5)
print(Zerezivu.__file__, widget.displayedText())
