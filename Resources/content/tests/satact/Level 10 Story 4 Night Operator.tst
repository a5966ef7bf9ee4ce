1. What is the story mostly about?
   A. A night operator quits her job after a storm leaves her alone with too many calls
   B. A country doctor struggles to reach a patient after all of the town's lines fail
   C. Two operators argue over whether the exchange should close at ten each night
  *D. During a storm, a night operator sees how much of the town depends on her board
2. At the start of the story, how does Vera regard her job?
   A. As exhausting work that she hopes to leave soon
   B. As a public duty that she takes very seriously
  *C. As routine work that leaves her time to read
   D. As a hard task that she has not yet fully mastered
3. Why did Mrs. Rennick want the exchange to close at ten each night?
   A. She believed the night operator read instead of working
  *B. She thought the night shift was a needless expense
   C. She wanted the day shift to take every call
   D. She feared that a night operator could not manage storms
4. Why did Vera find the proposal hard to argue against, even though it would cost her wages?
  *A. The board was quiet most nights and the logbook grew slowly
   B. She planned to leave the exchange once she had saved enough
   C. She did not want to seem ungrateful to the chief operator
   D. The district office had already approved the plan in November
5. How was Vera able to reach Doctor Zeller after his home line went dead?
   A. Mr. Sutter told her that the doctor had gone to a supper at the church
   B. The lineman mended the doctor's wire on Elm Street just in time
   C. The doctor rang the exchange himself to ask whether anyone needed him
  *D. She remembered his wife's call saying he would be at the church hall
6. Why did the doctor need the help of the Varga family?
   A. His own horse had gone lame on the road to the church
   B. He did not know the road to the Sutter farm in the dark
  *C. His car could not get past the bridge in the snow
   D. Their farm was the only one with a working telephone
7. What does the word "party" most likely mean in the phrase "party lines" as it is used in the story?
  *A. Shared by several households
   B. Set aside for social calls
   C. Run by a political party
   D. Used only on holidays
8. What can the reader infer from Mr. Sutter's remark that he could hear the neighbors breathing?
   A. The storm had damaged the line and filled it with noise
  *B. Many households had been quietly following the night's events
   C. Mr. Sutter was too tired to speak clearly on the telephone
   D. The neighbors had woken the new baby with their talking
9. What does Mrs. Rennick's burning of the letter most likely suggest?
   A. She is angry that Vera has read her letter to the office
   B. She wants to destroy the record of a night that went wrong
  *C. She has given up her plan to close the exchange at night
   D. She has learned that the company rejected her proposal
10. Which statement best describes how Vera sees the switchboard at the end of the story?
   A. As a burden that she can no longer carry on her own
   B. As old equipment that the company ought to replace soon
   C. As a dull machine that keeps her away from her books
  *D. As a picture of the whole town's life rather than a machine
