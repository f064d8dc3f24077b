// The browser edition in WebKit, Safari's engine: WebKitGTK's MiniBrowser under WebKitWebDriver,
// driven by selenium-webdriver, in an X server of its own. The checks every engine runs, opened
// from disk and served, in an English and a German browser; and the phone's arrangement in a
// window as narrow as a phone.
//   node in_webkit.js <site folder>
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const os = require('node:os');
const { spawn, spawnSync } = require('node:child_process');
const { Builder, By, Capabilities, Key, until } = require('selenium-webdriver');
const {
  pasteInto, readState, runEngine, englishThenGerman,
} = require('./scenario');
const { needProgram, siteFolder } = require('./engine');
const { serveSite } = require('./site_server');
const { measured, assertFits, assertPhoneOrder } = require('./phone_fit');

const site = siteFolder(process.argv[2]);
const webDriver = needProgram('/usr/bin/WebKitWebDriver', 'webkit2gtk-driver');
needProgram('/usr/bin/Xvfb', 'xvfb');
// MiniBrowser sits in WebKitGTK's own folder, named by the machine's architecture.
const miniBrowser = needProgram(
  fs.readdirSync('/usr/lib')
    .map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`)
    .find((file) => fs.existsSync(file)) || '/usr/lib/<architecture>/webkit2gtk-4.1/MiniBrowser',
  'webkit2gtk-driver',
);

// An X server on a free display, started by scripts/xvfb.sh: resolves with the display's name
// once the server accepts clients, rejects where it does not start (the script says why). It runs
// until its input is closed.
function startX() {
  const script = path.join(__dirname, '..', '..', 'scripts', 'xvfb.sh');
  return new Promise((resolve, reject) => {
    const server = spawn('bash', [script, '--size', '1280x1024',
      'sh', '-c', 'echo "$DISPLAY"; exec cat >/dev/null'], { stdio: ['pipe', 'pipe', 'inherit'] });
    let said = '';
    server.stdout.on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve({ display: said.trim(), server });
    });
    server.once('exit', (code) => reject(new Error(`no X server started (${code})`)));
  });
}

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Resolves once something listens on `port`.
async function listening(port, process) {
  for (;;) {
    if (process.exitCode !== null) {
      throw new Error(`WebKitWebDriver ended (${process.exitCode})`);
    }
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.end();
        resolve(true);
      });
      socket.once('error', () => resolve(false));
    });
    if (open) {
      return;
    }
    await new Promise((resolve) => setImmediate(resolve));
  }
}

// WebKitGTK takes its language from the process's locale, which must exist: made here, into a
// folder of the test's own, from Debian's locale sources (the locales package).
function localeFolder(locale) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velnor-locale-'));
  const [name, charset] = locale.split('.');
  const made = spawnSync('localedef', ['-i', name, '-f', charset, path.join(folder, locale)]);
  if (made.status !== 0 && !fs.existsSync(path.join(folder, locale))) {
    console.log(`cannot make the locale ${locale}: ${made.stderr}; scripts/web.sh installs locales`);
    process.exit(1);
  }
  return folder;
}

// A WebKitWebDriver, and a MiniBrowser under it, in the locale `locale`.
async function launch(display, locale) {
  const port = await freePort();
  const locales = localeFolder(locale);
  const driverProcess = spawn(webDriver, [`--port=${port}`], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: display, GDK_BACKEND: 'x11', LOCPATH: locales, LC_ALL: locale,
      LANGUAGE: '' },
  });
  await listening(port, driverProcess);
  const capabilities = new Capabilities();
  capabilities.set('browserName', 'MiniBrowser');
  capabilities.set('webkitgtk:browserOptions', { binary: miniBrowser, args: ['--automation'] });
  const session = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities(capabilities)
    .build();
  return {
    session,
    quit: async () => {
      await session.quit().catch(() => {});
      driverProcess.kill();
      fs.rmSync(locales, { recursive: true, force: true });
    },
  };
}

function driverFor(session) {
  const keys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, ' ': Key.SPACE };
  return {
    open: async (url) => {
      await session.get(url);
      await session.wait(until.elementLocated(By.css('html[data-ready]')), 10000);
    },
    type: async (id, text) => {
      const box = await session.findElement(By.id(id));
      await box.click();
      await session.actions().keyDown(Key.CONTROL).sendKeys('a').keyUp(Key.CONTROL).perform();
      await session.actions().sendKeys(text).perform();
    },
    click: async (id) => (await session.findElement(By.id(id))).click(),
    // Through the pointer, which presses whatever is on top, where an element's click would
    // refuse a covered one.
    clickWhere: async (id) => {
      const element = await session.findElement(By.id(id));
      await session.actions().move({ origin: element }).click().perform();
    },
    press: async (key, { shift = false } = {}) => {
      let actions = session.actions();
      if (shift) {
        actions = actions.keyDown(Key.SHIFT);
      }
      actions = actions.sendKeys(keys[key] || key);
      if (shift) {
        actions = actions.keyUp(Key.SHIFT);
      }
      await actions.perform();
    },
    paste: (id, text) => session.executeScript(pasteInto(id, text)),
    state: () => session.executeScript(`return ${readState}`),
  };
}

// The page in a window as narrow as a phone: the phone's arrangement, its sizes as Chromium's.
// MiniBrowser's window keeps its toolbar's width (447 px here) however narrow it is asked to be:
// the page is then as wide as that, which is still the phone's arrangement; as low as a phone on
// its side, it is drawn at its smallest, as on a phone 320 wide.
async function phoneChecks(check, display) {
  const browser = await launch(display, 'en_US.UTF-8');
  const server = await serveSite(site);
  try {
    await browser.session.manage().window().setRect({ width: 360, height: 360 });
    for (const [language, file] of [['English', 'index.html'], ['German', 'index.de.html']]) {
      await check(`in a window as small as it goes in ${language}: the phone's sizes, apart, whole`,
        async () => {
          const driver = driverFor(browser.session);
          await driver.open(`${server.url}${file}`);
          const fits = await browser.session.executeScript(`return ${measured}`);
          console.log(`# the page ${fits.innerWidth} px wide, text ${fits.boxes[0].text} px`);
          assert.ok(fits.innerWidth < 500, `the page ${fits.innerWidth} px wide, as a phone's`);
          assertFits(fits);
          assertPhoneOrder(fits);
        });
    }
  } finally {
    await browser.quit();
    await server.close();
  }
}

runEngine(async (check) => {
  const x = await startX();
  try {
    // WebKitGTK's language is its process's locale: en-US is en_US.UTF-8.
    await englishThenGerman(check, site, async (language) => {
      const browser = await launch(x.display, `${language.replace('-', '_')}.UTF-8`);
      return { driver: driverFor(browser.session), close: browser.quit };
    });
    await phoneChecks(check, x.display);
  } finally {
    x.server.stdin.end();
  }
});
