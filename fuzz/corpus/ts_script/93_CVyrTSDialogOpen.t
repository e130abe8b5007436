CQelTSTrigger
{
    tid = "93";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSDialogOpen
            {
                dotype = "255";
            }
        }
    }
}
