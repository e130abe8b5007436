CQelTSTrigger
{
    tid = "46";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActVURStage
            {
                stage = "255";
                taid = "255";
            }
        }
    }
}
