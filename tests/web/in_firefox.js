// The browser edition in Firefox ESR, driven by Puppeteer over WebDriver BiDi: the checks every
// engine runs, opened from disk and served, in an English and a German browser.
//   node in_firefox.js <site folder>
'use strict';

const puppeteer = require('puppeteer-core');
const { runEngine, englishThenGerman } = require('./scenario');
const { driverFor } = require('./page_driver');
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

runEngine((check) => englishThenGerman(check, site, async (language) => {
  const browser = await launch(language);
  return { driver: driverFor(await browser.newPage()), close: () => browser.close() };
}));
