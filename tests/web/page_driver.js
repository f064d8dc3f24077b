// The scenario's driver over a page of Playwright (Chromium) or Puppeteer (Firefox): both give a
// page with goto, click, evaluate, waitForSelector and a keyboard that holds keys down, so one
// driver serves both. WebKitGTK is driven through WebDriver and has its own, in in_webkit.js.
'use strict';

const { pasteInto, readState } = require('./scenario');

// Presses `key` with `modifier` held, as a user's fingers do: both libraries take this form.
async function pressWith(keyboard, modifier, key) {
  await keyboard.down(modifier);
  try {
    await keyboard.press(key);
  } finally {
    await keyboard.up(modifier);
  }
}

// `keyNames` gives the library's names for the scenario's keys where they differ: Playwright names
// the space bar 'Space', Puppeteer over WebDriver BiDi ' '.
function driverFor(page, keyNames = {}) {
  const keys = (key) => keyNames[key] || key;
  return {
    open: async (url) => {
      await page.goto(url);
      await page.waitForSelector('html[data-ready]');
    },
    type: async (id, text) => {
      await page.click(`#${id}`);
      await pressWith(page.keyboard, 'Control', 'KeyA');
      await page.keyboard.type(text);
    },
    click: (id) => page.click(`#${id}`),
    clickWhere: async (id) => {
      const { x, y } = await page.evaluate((at) => {
        const rect = document.getElementById(at).getBoundingClientRect();
        return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
      }, id);
      await page.mouse.click(x, y);
    },
    press: (key, { shift = false } = {}) => (shift
      ? pressWith(page.keyboard, 'Shift', keys(key))
      : page.keyboard.press(keys(key))),
    paste: (id, text) => page.evaluate(pasteInto(id, text)),
    state: () => page.evaluate(readState),
  };
}

module.exports = { driverFor };
