// The page in a made-up language, every text accented and about 40 % longer, in Chromium at the
// display scales of most screens, in a narrow window and on a small phone: a text still in plain
// letters was left out of the catalogues, and every caption, button and report must stay whole.
//   node in_a_longer_language.js <site folder with index.qps.html>
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');
const { runEngine } = require('./scenario');
const { siteFolder, startChromium } = require('./engine');

const site = siteFolder(process.argv[2]);
const url = pathToFileURL(path.join(site, 'index.qps.html')).href;

// What the page shows and says, with what does not fit its room.
const shown = `(() => {
  const texts = [];
  for (const element of document.querySelectorAll('.caption, .command, .subtitle, #ReportOK')) {
    texts.push(element.textContent);
  }
  for (const element of document.querySelectorAll('[aria-label], [title]')) {
    texts.push(element.getAttribute('aria-label') || '', element.getAttribute('title') || '');
  }
  for (const element of document.querySelectorAll('[id$="-about"], .notice')) {
    texts.push(element.textContent);
  }
  const cut = [...document.querySelectorAll('.caption, .command')]
    .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
    .map((e) => e.id);
  for (const text of document.querySelectorAll('.banner text[data-room]')) {
    if (text.getComputedTextLength() > Number(text.dataset.room) + 0.5) {
      cut.push(text.textContent);
    }
  }
  return { language: document.documentElement.lang, texts, cut };
})()`;

const plainLetters = /[A-Za-z]/;

runEngine(async (check) => {
  const browser = await startChromium(chromium);
  try {
    // The window's arrangement at each scale, the phone's in a window as narrow as the desktop's
    // and on a phone 320 wide.
    const screens = {
      'a window at 100 %': { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
      'a window at 150 %': { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1.5 },
      'a window at 200 %': { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2 },
      'a window 503 wide': { viewport: { width: 503, height: 400 }, deviceScaleFactor: 1 },
      'a phone 320 wide': {
        viewport: { width: 320, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
      },
    };
    for (const [name, screen] of Object.entries(screens)) {
      await check(`in a longer language in ${name}, every text is translated and whole`,
        async () => {
          const context = await browser.newContext(screen);
          const page = await context.newPage();
          await page.goto(url);
          await page.waitForSelector('html[data-ready]');
          const state = await page.evaluate(shown);
          assert.equal(state.language, 'qps');
          for (const text of state.texts) {
            assert.doesNotMatch(text, plainLetters, `left in English: ${text}`);
          }
          assert.deepEqual(state.cut, [], 'captions and buttons whole');
          await page.fill('#R1', 'abc');
          await page.click('#SolveMine');
          const headline = await page.textContent('#ReportHeadline');
          const detail = await page.textContent('#ReportDetail');
          assert.doesNotMatch(headline, plainLetters, headline);
          assert.doesNotMatch(detail.replace('abc', ''), plainLetters, detail);
          await context.close();
        });
    }
  } finally {
    await browser.close();
  }
});
