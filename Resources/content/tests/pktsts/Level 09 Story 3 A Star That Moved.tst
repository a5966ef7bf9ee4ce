1. What first made Kofi think he had discovered something?
   A. A streak of light crossed the galaxy in one of his pictures
   B. A star in Pegasus grew much brighter while the club was watching
  *C. A dot of light near a galaxy was missing from an August image
   D. A club member pointed out a new light in his photograph
2. Why did Kofi ask Gus not to announce the discovery right away?
   A. He wanted to send the news to a magazine before the club
   B. He had not yet checked the pictures he took in August
   C. He was afraid the club would think he had made it up
  *D. He knew a new point of light could have ordinary causes
3. What does the phrase "false alarms" most likely refer to in the story?
   A. Warnings that a dangerous asteroid might strike the Earth
   B. Signals from the camera that its sensor had stopped working
  *C. Reported discoveries that turned out to be something ordinary
   D. Times when the streetlights spoiled an astronomer's photographs
4. How did Kofi test whether the dot was a hot pixel?
   A. He took pictures with a second camera on another night
   B. He looked for a streak that would show it was moving
   C. He compared its brightness with that of nearby stars
  *D. He nudged the telescope before each exposure
5. What convinced Kofi that the dot was not a star or a supernova?
   A. It was far too faint to be seen from his backyard
  *B. It shifted slightly against the background stars
   C. It left a long streak across each of his exposures
   D. It stayed in the same spot on his camera's sensor
6. Which word best describes the way Kofi handled his possible discovery?
   A. Careless
  *B. Methodical
   C. Boastful
   D. Secretive
7. How did Gus most likely feel after reading Kofi's message about the asteroid?
  *A. Let down, but impressed by how Kofi had checked
   B. Angry that Kofi had wasted a week of his time
   C. Relieved that the newsletter did not need the story
   D. Suspicious that Kofi had copied the database result
8. Why were Kofi's later measurements of the asteroid useful?
   A. They proved that the asteroid had been discovered by mistake
   B. They showed that the asteroid was heading straight toward the Earth
  *C. New positions help improve the calculated orbits of asteroids
   D. The club needed them to keep its registered observing code
9. Why could Kofi send his measurements from the Kestrel Meadow field?
   A. Gus had asked the clearinghouse to accept all of the club's work
   B. The clearinghouse accepts measurements from anyone anywhere
  *C. A club engineer had earlier registered an observing code there
   D. His physics teacher had arranged it with a university
10. What does the ending suggest about how Kofi feels about his work?
  *A. He values his small but real contribution despite its size
   B. He has decided to give up astronomy for something else
   C. He is embarrassed that his name appeared on page three
   D. He still believes he discovered the asteroid in October
