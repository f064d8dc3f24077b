// What every engine's test does with the browser edition, through a small driver: real typing,
// clicks and keys, and a look at the page's state after each step. Chromium and Firefox share the
// one in page_driver.js; WebKitGTK, driven through WebDriver, has its own.
//
// driver: { open(url), type(id, text), paste(id, text), click(id), press(key, { shift }), state(),
//           clickWhere(id) (a click of the mouse where the control is, whatever covers it) }
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { serveSite } = require('./site_server');

// The page's state as a user and a screen reader meet it.
const readState = `(() => {
  const report = document.getElementById('Report');
  const focused = document.activeElement;
  return {
    values: Object.fromEntries(
      [...document.querySelectorAll('input[data-box]')].map((box) => [box.id, box.value])),
    focused: focused ? focused.id : '',
    selected: focused && focused.matches('input')
      ? [focused.selectionStart, focused.selectionEnd, focused.value.length] : null,
    reportOpen: report.open,
    // What a click at R2 would press: the curtain while a report is open.
    underPointer: (() => {
      const r = document.getElementById('R2').getBoundingClientRect();
      return document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2)?.id;
    })(),
    headline: document.getElementById('ReportHeadline').textContent,
    detail: document.getElementById('ReportDetail').textContent,
    results: document.getElementById('Results').textContent,
    language: document.documentElement.lang,
    caption: document.getElementById('Label1').textContent,
    resources: performance.getEntriesByType('resource').map((entry) => entry.name),
  };
})()`;

// The seed's designs and analyses: the boxes to type into, the button, the boxes' texts after.
const calculations = [
  ['the default design, 3 dB in 50 ohms', 'Solve', { Z0: '50', dB: '3' },
    { R1: '292.4', R2: '17.61', R3: '292.4' }, 'R1 292.4, R2 17.61'],
  ['a 6 dB pad in 50 ohms', 'Solve', { Z0: '50', dB: '6' },
    { R1: '150.48', R2: '37.35', R3: '150.48' }, 'R1 150.48, R2 37.35'],
  ['a 20 dB pad in 75 ohms', 'Solve', { Z0: '75', dB: '20' },
    { R1: '91.67', R2: '371.25', R3: '91.67' }, 'R1 91.67, R2 371.25'],
  ['the default resistors analysed', 'SolveMine', { Z0: '50', R1: '300', R2: '18', R3: '300' },
    { Zin: '50.59', Loss: '-3.05' }, 'Input Z 50.59, Loss in dB -3.05'],
  ['standard values in engineering notation', 'SolveMine',
    { Z0: '600', R1: '4k7', R2: '100', R3: '4k7' },
    { Zin: '557.15', Loss: '-1.5' }, 'Input Z 557.15, Loss in dB -1.5'],
];

// Failures, as the desktop reports them: the report's words, the box the focus goes to after it,
// and what the boxes then hold (a failed calculation keeps what it had written).
const failures = [
  ['letters in dB', 'Solve', { dB: 'three' }, 'Not a number', 'dB',
    '\u201cthree\u201d in Desired Attenuation (dB) is not a number. Type a number alone in ' +
      'Desired Attenuation (dB), such as 3, with no unit.',
    { dB: 'three' }, 'Enter'],
  ['a unit in Z0 after the limit applied', 'Solve', { dB: '50', Z0: '50 ohm' }, 'Not a number',
    'Z0',
    '\u201c50 ohm\u201d in System Impedance (Ohms) is not a number. Type a number alone in ' +
      'System Impedance (Ohms), such as 50, with no unit.',
    { dB: '40' }, 'Escape'],
  ['letters in the input shunt', 'SolveMine', { R1: 'abc' }, 'Division by zero', 'R1',
    'R1 on the input side holds \u201cabc\u201d, which is not a number and counts as ' +
      '0\u00a0\u03a9. It shorts the input, so no signal passes and there is no level ratio. ' +
      'Change R1 on the input side.',
    { Zin: '0' }, 'Enter'],
];

// A paste of `text` into the box `id`, as an expression for the page: the box's value replaced at
// once, as a paste does, however long.
function pasteInto(id, text) {
  return `(() => {
    const box = document.getElementById(${JSON.stringify(id)});
    box.focus();
    box.value = ${JSON.stringify(text)};
    box.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));
  })()`;
}

// The desktop's tab order, control by control.
const tabOrder = ['Solve', 'R2', 'R1', 'R3', 'Z0', 'Loss', 'Zin', 'dB', 'SolveMine'];

async function typeAll(driver, texts) {
  for (const [id, text] of Object.entries(texts)) {
    await driver.type(id, text);
  }
}

// Runs `steps` (an async function) as one named check; collects the outcome.
function checker() {
  const failed = [];
  const check = async (name, steps) => {
    try {
      await steps();
      console.log(`ok - ${name}`);
    } catch (error) {
      failed.push(name);
      console.log(`not ok - ${name}\n${String(error.stack || error).replace(/^/gm, '    ')}`);
    }
  };
  const finish = () => {
    if (failed.length > 0) {
      console.log(`${failed.length} failed: ${failed.join('; ')}`);
      process.exitCode = 1;
    }
  };
  return { check, finish };
}

// The checks every engine runs (in an English browser), on the site opened from disk and served
// at `servedUrl`.
async function commonChecks(check, driver, site, servedUrl) {
  await checksAt(check, driver, `file://${path.join(site, 'index.html')}`, `file://${site}/`);
  await checksAt(check, driver, servedUrl, servedUrl);
}

// Those checks on the page at `url`, whose folder is at `siteUrl`.
async function checksAt(check, driver, url, siteUrl) {
  for (const [name, button, typed, expected, spoken] of calculations) {
    await check(`calculates ${name}`, async () => {
      await driver.open(url);
      await typeAll(driver, typed);
      await driver.click(button);
      const state = await driver.state();
      for (const [id, text] of Object.entries(expected)) {
        assert.equal(state.values[id], text, `${id}`);
      }
      assert.equal(state.results, spoken, 'the words for a screen reader');
      assert.equal(state.reportOpen, false);
    });
  }
  for (const [name, button, typed, headline, box, detail, after, key] of failures) {
    await check(`reports ${name}, then leads to ${box} (${key})`, async () => {
      await driver.open(url);
      await typeAll(driver, typed);
      await driver.click(button);
      let state = await driver.state();
      assert.equal(state.reportOpen, true, 'the report is open');
      assert.equal(state.headline, headline);
      assert.equal(state.detail, detail);
      assert.equal(state.focused, 'ReportOK', 'OK has the focus');
      await driver.press(key);
      state = await driver.state();
      assert.equal(state.reportOpen, false, 'the report closed');
      assert.equal(state.focused, box, 'the focus is on the box to change');
      const [start, end, length] = state.selected;
      assert.deepEqual([start, end], [0, length], 'its whole text selected');
      for (const [id, text] of Object.entries(after)) {
        assert.equal(state.values[id], text, `${id} after the failure`);
      }
    });
  }
  await check('while the report is open, the page behind takes no key and no click', async () => {
    await driver.open(url);
    await typeAll(driver, { dB: 'three' });
    await driver.click('Solve');
    await driver.press('Tab');
    assert.equal((await driver.state()).focused, 'ReportOK', 'Tab stays on OK');
    await driver.press('Tab', { shift: true });
    assert.equal((await driver.state()).focused, 'ReportOK', 'Shift+Tab stays on OK');
    assert.equal((await driver.state()).underPointer, 'Curtain', 'the curtain covers the page');
    await driver.clickWhere('R2');
    assert.equal((await driver.state()).focused, 'ReportOK', 'a click behind leaves it on OK');
    await driver.press('Escape');
    let state = await driver.state();
    assert.equal(state.focused, 'dB', 'Escape still leads to the box to change');
    await typeAll(driver, { dB: '6' });
    await driver.clickWhere('Solve');
    state = await driver.state();
    assert.equal(state.values.R2, '37.35', 'with the report closed, a click reaches the page');
    await typeAll(driver, { dB: 'six' });
    await driver.click('Solve');
    await driver.clickWhere('SolveMine');
    state = await driver.state();
    assert.equal(state.reportOpen, true, 'the report stays open');
    assert.equal(state.focused, 'ReportOK', 'the focus stays on OK');
    assert.equal(state.values.Zin, '', 'SolveMine behind the report was not pressed');
  });
  await check('a megabyte pasted into a box is reported, and the page goes on', async () => {
    await driver.open(url);
    await driver.paste('R1', 'a'.repeat(1 << 20));
    await driver.click('SolveMine');
    let state = await driver.state();
    assert.equal(state.reportOpen, true, 'the report is open');
    assert.equal(state.headline, 'Division by zero');
    assert.match(state.detail, /^R1 on the input side holds \u201ca{29}\u2026\u201d/);
    await driver.press('Enter');
    await driver.type('dB', '6');
    await driver.click('Solve');
    state = await driver.state();
    assert.equal(state.values.R1, '150.48', 'a design afterwards');
  });
  await check('quotes, backslashes and a broken character cross the module whole', async () => {
    await driver.open(url);
    // Half of a surrogate pair, as a paste cut mid-character leaves it.
    await driver.paste('dB', '6"\\\uD83D');
    await driver.click('Solve');
    const state = await driver.state();
    assert.equal(state.reportOpen, true, 'the report is open');
    assert.match(state.detail, /^\u201c6"\\\uFFFD\u201d in Desired Attenuation \(dB\) is not a number/);
    assert.equal(state.values.dB, '6"\\\uFFFD');
    assert.equal(state.values.Z0, '50', 'the next box keeps its text');
    assert.equal(state.values.R1, '300');
  });
  await check('the Tab key visits the controls in the desktop order', async () => {
    await driver.open(url);
    const visited = [];
    for (let i = 0; i < tabOrder.length; i += 1) {
      await driver.press('Tab');
      visited.push((await driver.state()).focused);
    }
    assert.deepEqual(visited, tabOrder);
  });
  await check('Enter and Space on a focused button press it', async () => {
    await driver.open(url);
    await driver.type('dB', '6');
    await driver.press('Tab');  // to SolveMine, the last control
    await driver.press('Enter');
    assert.equal((await driver.state()).values.Zin, '50.59');
    await driver.click('R2');
    await driver.press('Tab', { shift: true });  // back to Solve, the first
    await driver.press(' ');
    assert.equal((await driver.state()).values.R2, '37.35');
  });
  await check('loads nothing from outside its folder', async () => {
    await driver.open(url);
    await driver.click('Solve');
    // Every file the page had the browser fetch, served or from disk. The page is whole in one
    // file, so the list may be empty: of what it asks for, an icon at most is fetched by now, and
    // not every engine lists it (Chromium's test also watches each request at the network).
    const { resources } = await driver.state();
    for (const resource of resources) {
      assert.ok(resource.startsWith(siteUrl), `${resource} is in ${siteUrl}`);
    }
  });
}

// The checks for a browser whose language writes a decimal comma.
async function germanChecks(check, driver, url) {
  await check('a German browser reads and writes a decimal comma', async () => {
    await driver.open(url);
    await typeAll(driver, { Z0: '50', dB: '6' });
    await driver.click('Solve');
    let state = await driver.state();
    assert.equal(state.values.R1, '150,48');
    assert.equal(state.values.R2, '37,35');
    assert.equal(state.results, 'R1 150,48, R2 37,35');
    await typeAll(driver, { R1: '2,2k', R2: '18,5', R3: '2,2k' });
    await driver.click('SolveMine');
    state = await driver.state();
    assert.equal(state.values.Zin, '65,39');
    assert.equal(state.values.Loss, '-2,79');
  });
}

// A browser in one of the calculator's languages opens the page in it; its words, written out by
// hand: the top caption, a report, the results as a screen reader is told them.
const inTheirLanguage = {
  'de-DE': {
    language: 'de',
    caption: 'Systemimpedanz (Ohm)',
    headline: 'Keine Zahl',
    detail: /^\u201eabc\u201c im Feld \u201eSystemimpedanz \(Ohm\)\u201c ist keine Zahl\./,
    results: 'Z Eing. 50,59, Verlust (dB) -3,05',
  },
  'ja-JP': {
    language: 'ja',
    caption: '\u7279\u6027\u30a4\u30f3\u30d4\u30fc\u30c0\u30f3\u30b9(\u03a9)',
    headline: '\u6570\u5024\u3067\u306f\u3042\u308a\u307e\u305b\u3093',
    detail: /\u300cabc\u300d\u306f\u6570\u5024\u3067\u306f\u3042\u308a\u307e\u305b\u3093\u3002/,
    results: '\u5165\u529bZ 50.59, \u640d\u5931(dB) -3.05',
  },
};

async function languageChecks(check, driver, url, locale) {
  const expected = inTheirLanguage[locale];
  await check(`a ${locale} browser is spoken to in its language`, async () => {
    await driver.open(url);
    let state = await driver.state();
    assert.equal(state.language, expected.language);
    assert.equal(state.caption, expected.caption);
    await driver.click('SolveMine');
    assert.equal((await driver.state()).results, expected.results);
    await driver.type('Z0', 'abc');
    await driver.click('Solve');
    state = await driver.state();
    assert.equal(state.reportOpen, true, 'the report is open');
    assert.equal(state.headline, expected.headline);
    assert.match(state.detail, expected.detail);
  });
}

// The checks of an engine that starts a browser per language: `start(language)`, given 'en-US' or
// 'de-DE', resolves to { driver, close } for a browser in that language. The site is served for
// the while.
async function englishThenGerman(check, site, start) {
  const server = await serveSite(site);
  let browser = null;
  try {
    browser = await start('en-US');
    await commonChecks(check, browser.driver, site, server.url);
    await browser.close();
    browser = null;
    browser = await start('de-DE');
    await germanChecks(check, browser.driver, server.url);
    await languageChecks(check, browser.driver, server.url, 'de-DE');
  } finally {
    await browser?.close();
    await server.close();
  }
}

// Runs an engine's test: `body(check)` runs its checks; the process ends failed where any failed,
// or where the engine itself could not be driven.
function runEngine(body) {
  const { check, finish } = checker();
  body(check).then(finish, (error) => {
    console.error(error);
    process.exitCode = 1;
  });
}

module.exports = {
  pasteInto, readState, runEngine, commonChecks, germanChecks, languageChecks, englishThenGerman,
};
