CQelTSTrigger
{
    tid = "518";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSClickNPC
            {
                npcidx = "12; 34;";
            }
        }
    }
}
