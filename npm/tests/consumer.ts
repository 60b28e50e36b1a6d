// A small consumer of the package's declarations, type-checked by tsc.
import { seasons, events, nextEvent, version, type Event } from 'dunmoral';

const spring: Event = seasons(2026, { model: 'true', zone: 'Europe/Berlin' })[0];
const when: Date | null = spring.utc;
const hour: number = spring.local.hour;
const terms: Event[] = events(2026, { kinds: ['terms', 'apsides'], zone: 'Asia/Shanghai', language: 'zh-Hans' });
const next: Event = nextEvent({ after: new Date(), kinds: 'seasons', zone: 'local' });
const distance: number | null = next.distanceAu;
export const shown: string = `${version} ${when?.toISOString()} ${hour} ${terms.length} ${distance}`;
