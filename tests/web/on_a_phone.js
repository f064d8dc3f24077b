// The browser edition on a phone, in Chromium as a phone's browser (touch, a dense screen), driven
// by Playwright: at each width of phone_fit.js, in English and German, the phone's arrangement
// read and pressed with a finger: text and boxes large enough, nothing over anything else or cut,
// no sideways scrolling, a design and an analysis done by taps, a report that fits. A desktop
// window still shows the window's arrangement.
//   node on_a_phone.js <site folder>
'use strict';

const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');
const { runEngine } = require('./scenario');
const { serveSite } = require('./site_server');
const { siteFolder, startChromium } = require('./engine');
const {
  viewports, measured, assertFits, assertPhoneOrder,
} = require('./phone_fit');

const site = siteFolder(process.argv[2]);

// The languages, with the numbers their browsers read and write.
const languages = {
  English: {
    locale: 'en-US', page: 'index.html', designed: { R1: '150.48', R2: '37.35' },
    analysed: { Zin: '50.59', Loss: '-3.05' },
  },
  German: {
    locale: 'de-DE', page: 'index.de.html', designed: { R1: '150,48', R2: '37,35' },
    analysed: { Zin: '50,59', Loss: '-3,05' },
  },
};

// A finger's typing: a tap into the box, its text chosen and replaced.
async function tapAndType(page, id, text) {
  await page.locator(`#${id}`).tap();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

runEngine(async (check) => {
  const browser = await startChromium(chromium);
  const server = await serveSite(site);
  const open = async (language, { width, height, phone }) => {
    const context = await browser.newContext({
      locale: language.locale,
      viewport: { width, height },
      deviceScaleFactor: phone ? 3 : 2,
      isMobile: phone,
      hasTouch: true,
    });
    const page = await context.newPage();
    await page.goto(`${server.url}${language.page}`);
    await page.waitForSelector('html[data-ready]');
    return { context, page };
  };
  try {
    for (const [name, viewport] of Object.entries(viewports)) {
      for (const [languageName, language] of Object.entries(languages)) {
        await check(`on ${name} in ${languageName}: large enough, apart, whole, by taps`,
          async () => {
            const { context, page } = await open(language, viewport);
            try {
              const fits = await page.evaluate(measured);
              assertFits(fits, viewport.width);
              assertPhoneOrder(fits);
              // The analysis of the boxes as they open, then a design.
              await page.locator('#SolveMine').tap();
              for (const [id, text] of Object.entries(language.analysed)) {
                assert.equal(await page.inputValue(`#${id}`), text, id);
              }
              await tapAndType(page, 'dB', '6');
              await page.locator('#Solve').tap();
              for (const [id, text] of Object.entries(language.designed)) {
                assert.equal(await page.inputValue(`#${id}`), text, id);
              }
              // The results in their boxes still fit.
              assertFits(await page.evaluate(measured), viewport.width);
            } finally {
              await context.close();
            }
          });
      }
      // The longest report there is, three sentences, in German.
      await check(`on ${name}, a report fits and its OK is pressed by a finger`, async () => {
        const { context, page } = await open(languages.German, viewport);
        try {
          await tapAndType(page, 'R1', 'abc');
          await page.locator('#SolveMine').tap();
          await page.waitForSelector('#Report[open]');
          const report = await page.evaluate(() => {
            const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
            return {
              innerWidth,
              pageWidth: document.documentElement.scrollWidth,
              dialog: rect('Report'),
              ok: rect('ReportOK'),
            };
          });
          assert.ok(report.dialog.left >= 0 && report.dialog.right <= viewport.width,
            'the report within the screen\'s width');
          assert.ok(report.dialog.bottom <= viewport.height, 'the report within its height');
          assert.ok(report.pageWidth <= viewport.width && report.innerWidth <= viewport.width,
            'no sideways scrolling');
          assert.ok(report.ok.width >= 44 && report.ok.height >= 44,
            `OK is ${report.ok.width} by ${report.ok.height} px`);
          await page.locator('#ReportOK').tap();
          await page.waitForFunction(() => !document.getElementById('Report').open);
          assert.equal(await page.evaluate(() => document.activeElement.id), 'R1',
            'back to the box to change');
        } finally {
          await context.close();
        }
      });
    }

    await check('on a phone, a long number is shown smaller, or cut before its exponent',
      async () => {
        const smallPhone = viewports['a small phone 320 wide'];
        const { context, page } = await open(languages.English, smallPhone);
        try {
          await tapAndType(page, 'Zin', '1737177927.22');
          await tapAndType(page, 'R1', '8.685889638065037e+17');
          await page.locator('#Z0').tap();
          const shown = await page.evaluate(() => Object.fromEntries(['R1', 'Zin'].map((id) => {
            const text = document.getElementById(`${id}-shown`);
            return [id, {
              cut: document.getElementById(id).matches('.cut'),
              text: text.textContent,
              pixels: parseFloat(getComputedStyle(text).fontSize),
            }];
          })));
          const legible = Number(await page.getAttribute('html', 'data-smallest-legible-pixels'));
          assert.ok(shown.R1.cut, 'R1 shown by its stand-in');
          assert.match(shown.R1.text, /^8\.68[0-9]*…e\+17$/, 'R1 keeps its exponent');
          assert.ok(shown.R1.pixels >= legible, `R1 at ${shown.R1.pixels} px`);
          // A number that fits the phone's box whole is shown as it is.
          assert.ok(!shown.Zin.cut, 'Input Z whole in its own box');
        } finally {
          await context.close();
        }
      });

    await check('a desktop window 1280 wide still shows the window, as its table places it',
      async () => {
        const context = await browser.newContext({
          locale: 'en-US', viewport: { width: 1280, height: 800 },
        });
        const page = await context.newPage();
        try {
          await page.goto(server.url);
          await page.waitForSelector('html[data-ready]');
          const seen = await page.evaluate(() => {
            const at = (id) => document.getElementById(id).getBoundingClientRect();
            const client = at('Velnor');
            const relative = (id) => {
              const r = at(id);
              return [r.left - client.left, r.top - client.top, r.width, r.height];
            };
            return {
              client: [client.width, client.height],
              Z0: relative('Z0'),
              Solve: relative('Solve'),
              text: parseFloat(getComputedStyle(document.getElementById('Z0')).fontSize),
              shrunk: Number(getComputedStyle(document.documentElement).getPropertyValue('--f')),
              window: getComputedStyle(document.querySelector('.schematic.window')).display,
              phone: getComputedStyle(document.querySelector('.schematic.phone')).display,
            };
          });
          // The window's table in twips, 15 to its pixel, shown at 1.5 CSS px to the pixel.
          const scaled = (twips) => twips.map((t) => (t / 15) * 1.5);
          const near = (actual, expected, what) => actual.forEach((value, at) =>
            assert.ok(Math.abs(value - expected[at]) < 0.5, `${what}: ${actual} for ${expected}`));
          near(seen.client, scaled([7545, 5115]), 'the client area');
          near(seen.Z0, scaled([2760, 240, 615, 285]), 'Z0');
          near(seen.Solve, scaled([1080, 3000, 1815, 735]), 'Solve');
          // The window's 11 px text, scaled, and smaller alike where the browser's font is wider.
          assert.ok(Math.abs(seen.text - 11 * 1.5 * seen.shrunk) < 0.1,
            `the window's text ${seen.text} px`);
          assert.notEqual(seen.window, 'none', 'the window\'s schematic shown');
          assert.equal(seen.phone, 'none', 'the phone\'s hidden');
        } finally {
          await context.close();
        }
      });
  } finally {
    await browser.close();
    await server.close();
  }
});
