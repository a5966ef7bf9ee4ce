1. Which statement best describes the main development in the story?
   A. Tova decides to stay on the island instead of going to college in the fall
   B. The captain tries to persuade the town to keep the old ferry running after all
  *C. Tova, who saw the ferry only as an obstacle, learns what it meant to others
   D. The passengers organize a protest to keep the ferry from being sold
2. Why was Tova looking forward to the bridge at the start of the story?
   A. She was afraid of deep water and disliked traveling by boat
   B. She planned to drive to her college classes on the mainland daily
   C. She hoped to find a better-paid summer job working on the bridge
  *D. The ferry's schedule had always cut short her evenings in town
3. What does the captain's habit of tapping a gauge that had never been wrong most likely suggest about him?
  *A. He values routine and careful attention in his work
   B. He quietly distrusts the old gauges on the ferry's engine
   C. He wants to avoid answering Tova's remark about the bridge
   D. He is nervous about the day when he must finally retire
4. How does the story describe the two brothers who owned the hardware store?
   A. They argued bitterly about whether to sell their store
  *B. They argued about baseball in a friendly, familiar way
   C. They crossed every Tuesday to visit their older sister
   D. They walked the deck to calm a baby who would not sleep
5. According to the schoolteacher, what would she miss about the ferry?
   A. The long talks with her sister during the crossing
   B. Feeding the gulls in spite of the sign on the rail
   C. Watching the captain steer the boat through the fog
  *D. Forty quiet minutes when no one could reach her
6. What can the reader infer about Tova from her thoughts after she talks with the schoolteacher?
   A. She decides that the schoolteacher is wrong about the young
   B. She regrets having taken a job on the ferry for the summer
  *C. She begins to see the crossing as something other than lost time
   D. She resolves to visit the schoolteacher once the bridge opens
7. What happened during the rainy Thursday crossing?
  *A. A man's harmonica playing led half the cabin to sing
   B. The captain led the passengers in a song from the wheel
   C. The young father's daughter cried for the whole trip
   D. The brothers finally settled their argument about baseball
8. What does the word "deliberately" most likely mean as it is used to describe how the ferry answered the wheel?
   A. On purpose and with a plan
  *B. Slowly and without hurry
   C. Stubbornly and against orders
   D. Quickly and sharply
9. Which statement best describes the captain's view of the bridge?
   A. He resents it bitterly and refuses to attend the opening ceremony
   B. He is indifferent to it because he is ready to retire
  *C. He accepts its benefits but feels that something will be lost
   D. He praises it eagerly as the best thing for the island
10. Why does the story end with Tova looking down at the ferry from the bridge?
   A. To show that she now regrets leaving the island to go to college
   B. To suggest that the ferry will soon begin running again
   C. To suggest that the bridge is less safe than the old ferry
  *D. To show that she feels the ferry's loss even as she uses the bridge
