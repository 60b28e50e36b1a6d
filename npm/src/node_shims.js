// Put before the WebAssembly module's loader. In Node.js's ES modules there
// is neither __dirname nor require, which the loader names for reading files
// it never reads here: the WebAssembly is inside the module, as a data URL.
const __dirname = '.';
const require = (name) => {
  throw new Error(`dunmoral reads no files (asked for ${name})`);
};
