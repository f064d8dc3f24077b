// The browser edition in Firefox ESR, driven by Puppeteer over WebDriver BiDi: the checks every
// engine runs, opened from disk and served, in an English and a German browser.
//   node in_firefox.js <site folder>
'use strict';

const puppeteer = require('puppeteer-core');
const {
  pasteInto, readState, runEngine, commonChecks, germanChecks,
} = require('./scenario');
const { serveSite } = require('./site_server');
const { needProgram, siteFolder } = require('./engine');

const site = siteFolder(process.argv[2]);
const executablePath = needProgram('/usr/bin/firefox-esr', 'firefox-esr');

// A Firefox whose language is `language`, with nothing fetched in the background.
function launch(language) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath,
    headless: true,
    extraPrefsFirefox: {
      'intl.accept_languages': language,
      'intl.locale.requested': language,
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'network.captive-portal-service.enabled': false,
    },
  });
}

function driverFor(page) {
  return {
    open: async (url) => {
      await page.goto(url);
      await page.waitForSelector('html[data-ready]');
    },
    type: async (id, text) => {
      await page.click(`#${id}`);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.type(text);
    },
    click: (id) => page.click(`#${id}`),
    press: async (key, { shift = false } = {}) => {
      if (shift) {
        await page.keyboard.down('Shift');
      }
      await page.keyboard.press(key);
      if (shift) {
        await page.keyboard.up('Shift');
      }
    },
    paste: (id, text) => page.evaluate(pasteInto(id, text)),
    state: () => page.evaluate(readState),
  };
}

runEngine(async (check) => {
  const server = await serveSite(site);
  let browser = await launch('en-US');
  try {
    const driver = driverFor(await browser.newPage());
    await commonChecks(check, driver, site, server.url);
    await browser.close();
    browser = await launch('de-DE');
    await germanChecks(check, driverFor(await browser.newPage()), server.url);
  } finally {
    await browser.close();
    await server.close();
  }
});
