// How the page fits a small screen, as each engine's test measures it: the sizes a phone's reader
// and finger need, every control clear of the others, nothing cut and nothing past the right edge.
'use strict';

const assert = require('node:assert/strict');

// The screens the page must fit, in CSS pixels: phones upright and on their side, and a desktop
// window at 200 % zoom, which lays the page out 640 wide, and at 400 %, 320 by 180.
const viewports = {
  'a small phone 320 wide': { width: 320, height: 640, phone: true },
  'a phone 360 wide': { width: 360, height: 740, phone: true },
  'a large phone 412 wide': { width: 412, height: 915, phone: true },
  'a phone on its side, 740 by 360': { width: 740, height: 360, phone: true },
  'a window 1280 wide at 200 % zoom': { width: 640, height: 400, phone: false },
  'a window 1280 by 720 at 400 % zoom': { width: 320, height: 180, phone: false },
};

// The least text a phone is read at, and the least a finger presses surely, in CSS pixels.
const smallest = {
  text: 16, caption: 12, width: 44, height: 32,
};

// Every control of the window's table, by its id.
const controls = ['Z0', 'dB', 'R2', 'R1', 'R3', 'Loss', 'Zin', 'Solve', 'SolveMine', 'Label1',
  'Label7', 'Input', 'Label4', 'Output', 'Label5', 'Label6', 'Label2', 'Label3', 'Image1'];

// What the page measures of itself: an expression for the page.
const measured = `(() => {
  const ids = ${JSON.stringify(controls)};
  const rects = Object.fromEntries(ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
      width: r.width, height: r.height }];
  }));
  const sized = (selector) => [...document.querySelectorAll(selector)].map((element) => {
    const r = element.getBoundingClientRect();
    return { id: element.id, text: parseFloat(getComputedStyle(element).fontSize),
      width: r.width, height: r.height };
  });
  return {
    innerWidth,
    pageWidth: document.documentElement.scrollWidth,
    rects,
    boxes: sized('input[data-box]'),
    buttons: sized('button[data-command]'),
    captions: sized('.caption'),
    cut: [...document.querySelectorAll('.caption, .command')]
      .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
      .map((e) => e.id),
  };
})()`;

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
  a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// Asserts that the page, as `measured` found it, fits: each size at least the least, no two
// controls over each other, all of them inside the screen's width. A phone's browser widens its
// window to a page wider than the screen, so the screen's own width is given where it is known.
function assertFits(page, screenWidth = page.innerWidth) {
  assert.ok(page.pageWidth <= screenWidth && page.innerWidth <= screenWidth,
    `no sideways scrolling (${page.pageWidth} px in ${screenWidth})`);
  for (const element of [...page.boxes, ...page.buttons]) {
    assert.ok(element.text >= smallest.text, `${element.id}'s text is ${element.text} px`);
    assert.ok(element.width >= smallest.width && element.height >= smallest.height,
      `${element.id} is ${element.width} by ${element.height} px`);
  }
  for (const caption of page.captions) {
    assert.ok(caption.text >= smallest.caption, `${caption.id}'s text is ${caption.text} px`);
  }
  assert.deepEqual(page.cut, [], 'captions and buttons whole');
  const ids = Object.keys(page.rects);
  for (const [at, id] of ids.entries()) {
    const rect = page.rects[id];
    assert.ok(rect.left >= 0 && rect.right <= screenWidth, `${id} within the screen's width`);
    for (const other of ids.slice(at + 1)) {
      assert.ok(!overlap(rect, page.rects[other]), `${id} and ${other} apart`);
    }
  }
}

// The phone's order, top to bottom: the settings, the schematic, the buttons, the results, the
// banner.
function assertPhoneOrder({ rects }) {
  const below = (lower, upper) => assert.ok(rects[lower].top >= rects[upper].bottom,
    `${lower} below ${upper}`);
  below('R2', 'Z0');
  below('R2', 'dB');
  below('Solve', 'R1');
  below('Solve', 'R3');
  below('SolveMine', 'Solve');
  below('Loss', 'SolveMine');
  below('Zin', 'SolveMine');
  below('Image1', 'Loss');
  below('Image1', 'Zin');
  for (const button of ['Solve', 'SolveMine']) {
    assert.ok(Math.abs(rects[button].width - rects.Image1.width) < 1, `${button} full width`);
  }
}

module.exports = {
  viewports, smallest, controls, measured, assertFits, assertPhoneOrder,
};
