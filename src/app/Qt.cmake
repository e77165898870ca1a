# The desktop program (Qt 6 Widgets) around the conversion core.
