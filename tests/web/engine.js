// What the engines' tests share beyond the scenario: finding their programs and the site.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// The program's path; where it is missing the test fails, saying what installs it.
function needProgram(file, packageName) {
  if (!fs.existsSync(file)) {
    console.log(`missing: ${file} (Debian's ${packageName}); scripts/web.sh installs it`);
    process.exit(1);
  }
  return file;
}

function siteFolder(argument) {
  const site = path.resolve(argument || '');
  if (!argument || !fs.existsSync(path.join(site, 'index.html'))) {
    console.log(`no site in "${argument || ''}": give the folder scripts/web.sh built`);
    process.exit(2);
  }
  return site;
}

// How the machine's own Chromium starts for tests: nothing fetched in the background, and as root
// without the sandbox, which needs a user of its own.
function startChromium(chromium) {
  const executablePath = needProgram('/usr/bin/chromium', 'chromium');
  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--disable-sync', '--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  return chromium.launch({ executablePath, args, headless: true });
}

module.exports = { needProgram, siteFolder, startChromium };
