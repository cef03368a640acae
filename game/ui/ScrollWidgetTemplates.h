#pragma once
// Template component types of the scroll widgets, so templates carry them:
//   { "type": "KTScrollPage", "selectableObjects": ["Item0", "Item1"], "draggableRegion": "Region",
//     "touchCamera": "Camera", "EnableScroll": true, "swipeResistance": 50, "objSpacing": 2.8,
//     "distanceToScroll": 0.1, "timeToScroll": 1, "animationTime": 0.5, "speedBeforeSnap": 0.02,
//     "maxOverScroll": 2 }
//   The items are paths below the page (the component's object); the region (an object with a
//   box collider) and the camera are paths below the page's parent, as they stay put while the
//   page moves. Without "touchCamera" the page is touched through the main camera.
//   { "type": "AutoScroll", "scrollView": "", "NumberOfScrollSections": 2, "TimeToScroll": 1,
//     "TimeBetweenScrolls": 3 }
//   The view is the path of an object with a ScrollRect below the component's object ("" is
//   the object itself).
// A bad field is refused with the value it was given; a path that names no part is logged,
// naming the object and the path, when the copy wakes.
class ScrollWidgetTemplates {
public:
    // Safe to call more than once.
    static void RegisterTypes();
};
