// Pictures of the browser edition on a phone, in Chromium as a phone's browser: web-phone.png, the
// README's, a phone 360 wide after a 6 dB design; with --all also the phone upright and on its
// side in English and German, and a report open, to look over.
//   node phone_pictures.js <site folder> <folder for the pictures> [--all]
'use strict';

const path = require('node:path');
const { chromium } = require('playwright-core');
const { serveSite } = require('./site_server');
const { siteFolder, startChromium } = require('./engine');

const site = siteFolder(process.argv[2]);
const folder = path.resolve(process.argv[3] || '.');
const all = process.argv.includes('--all');

const upright = { width: 360, height: 740 };
const onItsSide = { width: 740, height: 360 };

// Each picture: its file, the screen, the page's language, and what is done before it is taken.
const pictures = [
  ['web-phone.png', upright, 'en-US', 'index.html', 'design', 1.5],
  ...(all ? [
    ['phone-360-en.png', upright, 'en-US', 'index.html', 'design', 3],
    ['phone-360-de.png', upright, 'de-DE', 'index.de.html', 'design', 3],
    ['phone-740x360-en.png', onItsSide, 'en-US', 'index.html', 'design', 3],
    ['phone-740x360-de.png', onItsSide, 'de-DE', 'index.de.html', 'design', 3],
    ['phone-360-report.png', upright, 'en-US', 'index.html', 'report', 3],
    ['phone-360-report-de.png', upright, 'de-DE', 'index.de.html', 'report', 3],
  ] : []),
];

(async () => {
  const browser = await startChromium(chromium);
  const server = await serveSite(site);
  try {
    for (const [file, viewport, locale, page, step, scale] of pictures) {
      const context = await browser.newContext({
        locale, viewport, deviceScaleFactor: scale, isMobile: true, hasTouch: true,
        colorScheme: 'light',
      });
      const tab = await context.newPage();
      await tab.goto(`${server.url}${page}`);
      await tab.waitForSelector('html[data-ready]');
      const box = step === 'design' ? 'dB' : 'Z0';
      await tab.locator(`#${box}`).tap();
      await tab.keyboard.press('Control+A');
      await tab.keyboard.type(step === 'design' ? '6' : 'abc');
      await tab.locator('#Solve').tap();
      if (step === 'report') {
        await tab.waitForSelector('#Report[open]');
      } else {
        // The focus ring off the box, as after reading the results.
        await tab.evaluate(() => document.activeElement.blur());
      }
      // The README's picture is the page alone; the others the whole screen, to see its edges.
      const camera = file === 'web-phone.png' ? tab.locator('main') : tab;
      await camera.screenshot({ path: path.join(folder, file) });
      console.log(`wrote ${path.join(folder, file)}`);
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
