"""The routine designer's print preview as the end-to-end tests meet it:
where its buttons are, and when its page is drawn."""

# Client points of the tool bar's buttons (centres of their 100 x 25 and
# 88 x 25 rectangles); Cancel keeps its distance from the right edge.
PRINT_BUTTON = (9 + 50, 8 + 12)
SAVE_BUTTON = (120 + 50, 8 + 12)
# Below the tool bar lies the page area.
TOOL_BAR_HEIGHT = 42
# The page's set lines are drawn in this red.
SET_RED = (0xD0, 0x40, 0x40)


def cancel_button(preview):
    return preview.geometry()[2] - 98 + 44, 8 + 12


def page_centre(preview):
    """The middle of the page area on the screen."""
    x, y, w, h = preview.geometry()
    return x + w // 2, y + TOOL_BAR_HEIGHT + (h - TOOL_BAR_HEIGHT) // 2


def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def page_shown(desk, preview, screenshot_name):
    """A screenshot once the preview shows the page (its red set lines
    inside the page area), else None."""
    x, y, w, h = preview.geometry()
    shot = desk.screenshot(screenshot_name)
    colours = shot.region_colors(x + 1, y + TOOL_BAR_HEIGHT, w - 2, h - TOOL_BAR_HEIGHT - 1)
    return shot if any(near(c, SET_RED) for c in colours) else None
