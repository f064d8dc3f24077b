// The browser edition in Chromium, driven by Playwright: the checks every engine runs, opened from
// disk and served, and what Chromium alone shows here: the service worker keeping the page working
// offline, and the accessibility tree a screen reader reads.
//   node in_chromium.js <site folder>
'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const {
  runEngine, commonChecks, germanChecks, languageChecks,
} = require('./scenario');
const { driverFor } = require('./page_driver');
const { serveSite } = require('./site_server');
const { siteFolder, startChromium } = require('./engine');

const site = siteFolder(process.argv[2]);
// Playwright's name for the space bar.
const pageFor = (page) => driverFor(page, { ' ': 'Space' });

// The accessibility tree's nodes, as Chromium gives them to a screen reader.
async function accessibleNodes(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes
    .filter((node) => !node.ignored)
    .map((node) => ({
      role: node.role?.value,
      name: node.name?.value,
      description: node.description?.value,
      live: node.properties?.find((property) => property.name === 'live')?.value?.value,
    }));
}

runEngine(async (check) => {
  const browser = await startChromium(chromium);
  const server = await serveSite(site);
  try {
    const english = await browser.newContext({ locale: 'en-US' });
    const page = await english.newPage();
    const asked = [];
    page.on('request', (request) => asked.push(request.url()));
    const driver = pageFor(page);

    await commonChecks(check, driver, site, server.url);
    await check('asks for nothing outside its folder, opened from disk or served', async () => {
      for (const url of asked) {
        assert.ok(url.startsWith(`file://${site}/`) || url.startsWith(server.url), url);
      }
      assert.deepEqual(server.missing, [], 'every file asked for is in the folder');
    });

    await check("each page's policy lets run exactly its own scripts and style", async () => {
      const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`;
      const sources = (policy, directive) =>
        policy.split(';').map((part) => part.trim().split(/\s+/))
          .find(([name]) => name === directive).slice(1).sort();
      for (const file of fs.readdirSync(site).filter((name) => name.endsWith('.html'))) {
        await page.goto(`file://${path.join(site, file)}`);
        // The elements' texts as the browser parsed them, which is what it hashes.
        const { policy, scripts, styles } = await page.evaluate(() => ({
          policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
          scripts: [...document.querySelectorAll('script:not([type])')].map((e) => e.textContent),
          styles: [...document.querySelectorAll('style')].map((e) => e.textContent),
        }));
        assert.ok(scripts.length >= 2 && styles.length === 1, `${file}: its scripts and style`);
        assert.deepEqual(sources(policy, 'script-src'),
          ["'self'", "'wasm-unsafe-eval'", ...scripts.map(hash)].sort(), `${file}: script-src`);
        assert.deepEqual(sources(policy, 'style-src'), ["'self'", ...styles.map(hash)].sort(),
          `${file}: style-src`);
      }
    });

    await check('tells a screen reader the names, roles and results', async () => {
      await driver.open(server.url);
      let nodes = await accessibleNodes(page);
      const named = (role, name) => nodes.find((node) => node.role === role && node.name === name);
      for (const name of ['System Impedance (Ohms)', 'Desired Attenuation (dB)',
        'R2, series resistor', 'R1, input shunt resistor', 'R1, output shunt resistor',
        'Loss in dB, level ratio', 'Input Z, input impedance']) {
        assert.ok(named('textbox', name), `a text box named "${name}"`);
      }
      assert.equal(named('textbox', 'R2, series resistor').description,
        'The resistor in series from input to output, in ohms.');
      assert.ok(named('button', 'Solve for Exact Values'));
      assert.ok(named('button', 'Solve for MY values of R1 and R2'));
      assert.ok(named('image', 'Velnor Calculator banner'));
      await driver.type('dB', '6');
      await driver.click('Solve');
      nodes = await accessibleNodes(page);
      assert.ok(nodes.some((node) => node.live === 'polite'), 'a polite live region');
      assert.ok(nodes.some((node) => node.name === 'R1 150.48, R2 37.35'),
        'the live region holds the results');
      await driver.type('Z0', 'fifty');
      await driver.click('Solve');
      nodes = await accessibleNodes(page);
      const report = named('dialog', 'Not a number');
      assert.ok(report, 'the report is a dialog named by its headline');
      assert.match(report.description, /^\u201cfifty\u201d in System Impedance \(Ohms\) is not a number/,
        'and described by its sentence');
    });

    // The worker stores the page in the reader's language besides the English one it moved on from.
    for (const [locale, language, designed] of [['en-US', 'en', '37.35'], ['de-DE', 'de', '37,35']]) {
      await check(`served, keeps working offline after the first visit (${locale})`, async () => {
        const context = await browser.newContext({ locale });
        const visit = await context.newPage();
        await visit.goto(server.url);
        await visit.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await context.setOffline(true);
        for (const address of [visit.url(), server.url]) {
          await visit.goto(address);
          await visit.waitForSelector('html[data-ready]');
          assert.equal(await visit.getAttribute('html', 'lang'), language);
          await visit.fill('#dB', '6');
          await visit.click('#Solve');
          assert.equal(await visit.inputValue('#R2'), designed);
        }
        await context.close();
      });
    }

    await check('fits a phone 360 px wide, every caption and number whole', async () => {
      const phone = await browser.newContext({ locale: 'en-US', viewport: { width: 360, height: 740 },
        deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      const small = pageFor(await phone.newPage());
      await small.open(server.url);
      await small.type('dB', '6');
      await small.click('Solve');
      const fits = await (await phone.pages())[0].evaluate(() => ({
        pageWidth: document.documentElement.scrollWidth,
        viewport: innerWidth,
        cut: [...document.querySelectorAll('.caption, .command, input[data-box]')]
          .filter((element) => element.scrollWidth > element.clientWidth + 1 ||
            element.scrollHeight > element.clientHeight + 1 || element.matches('.cut'))
          .map((element) => element.id),
      }));
      assert.ok(fits.pageWidth <= fits.viewport, `no sideways scrolling (${fits.pageWidth} px)`);
      assert.deepEqual(fits.cut, [], 'nothing cut short');
      await phone.close();
    });

    await check('shows a long number smaller, or cut before its exponent', async () => {
      await driver.open(server.url);
      await driver.type('Zin', '1737177927.22');
      await driver.type('R2', '173717792763.22');
      await driver.type('R1', '8.685889638065037e+17');
      await driver.click('Z0');
      const shown = await page.evaluate(() => Object.fromEntries(['R1', 'R2', 'Zin'].map((id) => {
        const box = document.getElementById(id);
        return [id, { cut: box.matches('.cut'), text: document.getElementById(`${id}-shown`).textContent,
          title: box.title, value: box.value }];
      })));
      assert.equal(shown.Zin.text, '1737177927.22', 'Input Z whole, in a smaller font');
      assert.match(shown.R2.text, /^17371[0-9]*\u2026$/, 'R2 from its start, with an ellipsis');
      assert.match(shown.R1.text, /^8\.68[0-9]*…e\+17$/, 'R1 keeps its exponent');
      assert.ok(shown.R1.title.startsWith('8.685889638065037e+17\n'), 'the title holds it whole');
      assert.equal(shown.R1.value, '8.685889638065037e+17', 'the box itself keeps it whole');
    });

    // An old browser without WebAssembly, and one that refuses to compile the module.
    const hindrances = [
      ['without WebAssembly', (context) => context.addInitScript(() => delete globalThis.WebAssembly)],
      ['that refuses the module', (context) => context.addInitScript(() => {
        WebAssembly.instantiate = () => Promise.reject(new Error('refused'));
      })],
    ];
    for (const [name, hinder] of hindrances) {
      await check(`says so in plain words in a browser ${name}`, async () => {
        const context = await browser.newContext({ locale: 'en-US' });
        await hinder(context);
        const visit = await context.newPage();
        await visit.goto(server.url);
        await visit.waitForSelector('#Unavailable:not([hidden])');
        assert.match(await visit.textContent('#Unavailable'), /needs WebAssembly/);
        assert.equal(await visit.isDisabled('#Solve'), true);
        assert.equal(await visit.isVisible('#R1'), true, 'the page is never blank');
        await context.close();
      });
    }

    const german = await browser.newContext({ locale: 'de-DE' });
    await germanChecks(check, pageFor(await german.newPage()), server.url);
    for (const locale of ['de-DE', 'ja-JP']) {
      const context = await browser.newContext({ locale });
      await languageChecks(check, pageFor(await context.newPage()), server.url, locale);
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
});
